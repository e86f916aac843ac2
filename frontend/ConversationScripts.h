#pragma once

#include "frontend/TutorialTypes.h"

#include <string>
#include <vector>

// One step of a conversation as the tutorial layer plays it.
struct ConversationStep {
    // A text key to localise, a literal (literal set) shown as it stands, or empty for a silent step.
    std::string text;
    bool literal = false;
    TutorialCharacters left = TutorialCharacterNone;
    TutorialCharacters right = TutorialCharacterNone;
    bool bubbleOnLeft = true;
    bool last = false;
    // Fade the dim in (to 0.3, or 0.4 for a machine presentation); otherwise fade it out.
    bool showDim = false;
    // No bubble: the player taps to go on.
    bool silent = false;
    // The machine (MachineIds) a silent step presents; 0 for none.
    int machine = 0;
    // Skipped, straight to the next step, once machine 1's product upgrades are all bought.
    bool skippedWhenFirstMachineUpgraded = false;
};

// The scripts of the tutorial conversations 1 to 73: for a conversation, a step index from 0 and the language
// (English or a translation), the step to play. Fixed data, built once on first use.
class ConversationScripts {
public:
    ConversationScripts() = delete;

    // Whether the id has its own script; the others play the error step.
    static bool isScripted(ConversationId id);
    // An index past the last step gives the last step again; an unscripted id gives the error step.
    static const ConversationStep& stepFor(ConversationId id, int index, bool english);
    static int stepCount(ConversationId id, bool english);
    // "I am error" beside DOBB, the dim out, closed by one tap.
    static const ConversationStep& errorStep();
    // Every text key of every conversation in both languages, each once, in order of first use.
    static std::vector<std::string> allTextKeys();
};
