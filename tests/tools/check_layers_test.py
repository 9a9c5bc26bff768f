"""The layer check: each rule fails the tree that breaks it, and spares what it allows."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check-layers"

# (file in the tree, its include, whether the check passes)
CASES = [
    ("engine/scene/Node.cpp", '"engine/base/Ref.h"', True),
    ("engine/scene/Node.cpp", '"Classes/board/GameAreaLayer.h"', False),
    ("engine/director/Director.h", '"host/desktop/DesktopShell.h"', False),
    ("engine/resources/FileUtils.cpp", '"tests/support/Harness.h"', False),
    ("engine/resources/Texture.cpp", "<SDL.h>", False),
    ("engine/audio/SoundEngine.cpp", "<SDL2/SDL_mixer.h>", False),
    ("engine/backends/shared/SdlRenderer.h", "<SDL.h>", True),
    ("engine/backends/sdl/SdlWindow.cpp", "<SDL_image.h>", True),
    ("Classes/board/GameAreaLayer.cpp", '"engine/scene/Node.h"', True),
    ("Classes/app/SplashScene.cpp", '"engine/backends/headless/HeadlessHost.h"', False),
    ("Classes/kit/KdLog.cpp", "<SDL_log.h>", False),
    ("host/desktop/DesktopShell.cpp", '"engine/backends/sdl/SdlWindow.h"', True),
    ("tests/engine/Node_test.cpp", "<SDL.h>", True),
]


def run_check(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


class CheckLayers(unittest.TestCase):
    def test_each_rule_on_a_tree_of_one_file(self):
        for path, header, passes in CASES:
            with self.subTest(path=path, header=header), tempfile.TemporaryDirectory() as root:
                source = pathlib.Path(root) / path
                source.parent.mkdir(parents=True)
                source.write_text(f"#pragma once\n\n#include {header}\n")
                result = run_check(root)
                self.assertEqual(result.returncode == 0, passes, result.stdout + result.stderr)
                if not passes:
                    self.assertIn(f"{path}:3:", result.stdout)


if __name__ == "__main__":
    unittest.main()
