-- The database a new player starts with. The host places it where the game keeps its database
-- when no file is there yet; the game itself never creates these tables.
--
-- Enough dots for a first pack of props, a few of each prop to try them out, and ten scores in
-- each table low enough that a first round enters the list and high enough to leave a best
-- worth chasing.

BEGIN;

CREATE TABLE best_score (
    best_score INTEGER,
    player TEXT
);

CREATE TABLE arcade_best_score (
    best_score INTEGER,
    player TEXT
);

CREATE TABLE dot_info (
    dot_count INTEGER,
    stop_time_prop_count INTEGER,
    move_count_adds_prop_count INTEGER,
    eliminate_one_dot_prop INTEGER,
    eliminate_one_color_prop_count INTEGER,
    refresh_prop_count INTEGER,
    refresh_to_two_color_prop_count INTEGER
);

INSERT INTO dot_info (
    dot_count,
    stop_time_prop_count,
    move_count_adds_prop_count,
    eliminate_one_dot_prop,
    eliminate_one_color_prop_count,
    refresh_prop_count,
    refresh_to_two_color_prop_count
) VALUES (1000, 3, 3, 3, 2, 2, 1);

INSERT INTO best_score (best_score, player) VALUES
    (200, 'Ruby'),
    (180, 'Amber'),
    (160, 'Jade'),
    (140, 'Azure'),
    (120, 'Violet'),
    (100, 'Coral'),
    (80, 'Olive'),
    (60, 'Indigo'),
    (40, 'Pearl'),
    (20, 'Slate');

INSERT INTO arcade_best_score (best_score, player) VALUES
    (150, 'Ruby'),
    (135, 'Amber'),
    (120, 'Jade'),
    (105, 'Azure'),
    (90, 'Violet'),
    (75, 'Coral'),
    (60, 'Olive'),
    (45, 'Indigo'),
    (30, 'Pearl'),
    (15, 'Slate');

COMMIT;
