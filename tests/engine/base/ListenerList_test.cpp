/*
 * Checks who is told of an event, and in what order, when listeners are added twice, removed, or
 * changed in the middle of a notification. Recorders write their name and the value into one
 * journal, so a single comparison covers both order and count.
 */
#include "engine/base/ListenerList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Listener;
using engine::ListenerList;

namespace {

// Writes its name into a shared journal when told; can change the list it is on meanwhile.
struct Recorder {
    std::string name;
    std::vector<std::string>* journal;
    ListenerList<int>* list = nullptr;
    Recorder* removes = nullptr;
    Recorder* adds = nullptr;

    // Made anew on each call; adding twice and removing work only because listeners for the same
    // object and method compare equal.
    Listener<int> listener() { return Listener<int>(this, &Recorder::told); }
    void told(int value) {
        journal->push_back(name + std::to_string(value));
        // This runs inside notify(), while the list is still being walked.
        if (removes)
            list->remove(removes->listener());
        if (adds)
            list->add(adds->listener());
    }
};

} // namespace

TEST(ListenerList, TellsEachListenerOnceInTheOrderAddedUntilRemoved) {
    std::vector<std::string> journal;
    ListenerList<int> list;
    Recorder a{"a", &journal};
    Recorder b{"b", &journal};
    list.add(a.listener());
    list.add(b.listener());
    list.add(a.listener());
    list.add(Listener<int>());
    // The second add of a and the empty listener are both ignored.
    EXPECT_EQ(list.size(), 2u);
    list.notify(1);
    list.remove(a.listener());
    list.notify(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_FALSE(list.contains(a.listener()));
}

TEST(ListenerList, ARemovalWhileTellingSkipsTheRemovedAndAnAdditionWaitsForTheNextEvent) {
    std::vector<std::string> journal;
    ListenerList<int> list;
    Recorder late{"late", &journal};
    Recorder gone{"gone", &journal};
    // Told first, it takes gone off before its turn and puts late on during the same event.
    Recorder first{"first", &journal, &list, &gone, &late};
    list.add(first.listener());
    list.add(gone.listener());
    list.notify(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first1"}));
    // The second event must leave the list alone, to show what the first one left behind.
    first.adds = nullptr;
    first.removes = nullptr;
    list.notify(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first1", "first2", "late2"}));
}
