#pragma once

#include <cstdint>

// Ids the hosts hand to the tutorial layer: plain 32-bit numbers, as the level records and the hosts keep them.

// A conversation, 1 to 73; 20, 29, 68 and every other value play the error conversation.
using ConversationId = int32_t;
// A task list: 1 harpoon, 2 baits, 3 net gun and dummies, 4 zombie usage at the kiosk.
using TaskListId = int32_t;
// A task of a list (1, 3 to 14); 2 belongs to no list.
using TaskId = int32_t;
// Which way the tutorial arrow points: 1 to 8 turn it (see TutorialLayer::arrowRotationForType), any other value
// turns it to 135 degrees. At 0 degrees (type 5) it lies left of its target, pointing right.
using UIArrowRotationType = int32_t;

// Who stands on one side of a conversation.
enum TutorialCharacters : int32_t {
    TutorialCharacterNone = 0,
    TutorialCharacterDobb = 1,        // DOBB, first face
    TutorialCharacterDobbSecond = 2,  // DOBB, second face
    TutorialCharacterQuix = 3,
    TutorialCharacterPemba = 4,       // stands still
};
