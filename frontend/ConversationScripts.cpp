/*
 * Holds the scripted dialogue as one compact table and expands it, on first use, into a list of
 * steps for each conversation id and language variant. Machine conversations get a presentation
 * step in front, then either their own table rows or two generated lines. The public functions
 * read that built data: they check the id, pick the variant and clamp the step index, and an
 * unknown id yields a fixed error step. Nothing changes after the build, so the references handed
 * out stay valid while the program runs.
 */
#include "frontend/ConversationScripts.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The side of the screen the speech bubble is on, which the table states separately from the
// speaker.
enum class Side : char { L, R };
// Key rows hold the key of a translated text, Literal rows the text itself. Silent rows have no
// text; the last kind is also marked to be skipped once the first machine is upgraded.
enum class Kind : char { Key, Literal, Silent, SilentUnlessFirstMachineUpgraded };
// Any puts a row into both variants; the other two restrict it to one, so a conversation can
// differ in wording and in length between English and the translations.
enum class Language : char { Any, English, Other };
enum class Dim : char { Hide, Show };

// One step of the table: the conversation, who stands left and right, the dim, the text and its bubble's side.
// A conversation's rows follow each other in step order; its last row is its last step.
struct Row {
    // Used directly as an array index, so it must lie between 0 and kLastId.
    ConversationId id;
    TutorialCharacters left, right;
    Dim dim;
    // Null in the silent rows; stepOf then leaves the step's text at its default.
    const char* text;
    Side side;
    // The defaults let ordinary rows stop after the side. A row that names a language has to spell
    // out its kind first, as the fields are filled in order.
    Kind kind = Kind::Key;
    Language language = Language::Any;
};

// Short aliases that keep each table row on one line, with the columns in the order of the Row
// fields.
constexpr TutorialCharacters N = TutorialCharacterNone;
constexpr TutorialCharacters D1 = TutorialCharacterDobb;
constexpr TutorialCharacters D2 = TutorialCharacterDobbSecond;
constexpr TutorialCharacters Q = TutorialCharacterQuix;
constexpr TutorialCharacters P = TutorialCharacterPemba;
constexpr Side L = Side::L, R = Side::R;
constexpr Dim Hide = Dim::Hide, Show = Dim::Show;
constexpr Language En = Language::English, Other = Language::Other;

// Conversations 1 to 30 and 69 to 73, and the text steps of the machine conversations that leave the rule.
const Row kRows[] = {
    {1, Q, D1, Hide, "TEXT_INTRO_1_QUIX_1", L},
    {1, Q, D1, Hide, "TEXT_INTRO_2_QUIX_2", L},
    {1, Q, D1, Hide, "TEXT_INTRO_3_DOBB_1", R},
    {1, Q, D1, Hide, "TEXT_INTRO_4_DOBB_2", R},
    {1, Q, D1, Hide, "TEXT_INTRO_5_DOBB_3", R},
    {2, D2, N, Hide, "TEXT_TUTORIAL_HARPOON_START_1_DOBB_1", L},
    {2, D2, N, Hide, "TEXT_TUTORIAL_HARPOON_START_2_DOBB_2", L},
    {3, D2, N, Hide, "TEXT_TUTORIAL_HARPOON_END_1_DOBB_1", L},
    {3, D2, N, Hide, "TEXT_TUTORIAL_HARPOON_END_2_DOBB_2", L},
    {4, D2, N, Hide, "TEXT_TUTORIAL_BAITS_START_1_DOBB_1", L},
    {4, D2, N, Hide, "TEXT_TUTORIAL_BAITS_START_2_DOBB_2", L},
    {5, D2, N, Hide, "TEXT_TUTORIAL_BAITS_END_1_DOBB_1", L},
    {5, D2, N, Hide, "TEXT_TUTORIAL_BAITS_END_2_DOBB_2", L},
    {6, Q, D1, Hide, "TEXT_TUTORIAL_DRIVETHRU_ZOMBIE_USAGE_1_DOBB_1", R},
    {6, Q, D1, Hide, "TEXT_TUTORIAL_DRIVETHRU_ZOMBIE_USAGE_2_DOBB_2", R},
    {7, N, D2, Show, "TEXT_TUTORIAL_DRIVETHRU_ZOMBIE_USAGE_3_DOBB_3", R},
    {7, N, D2, Show, "TEXT_TUTORIAL_DRIVETHRU_ZOMBIE_USAGE_4_DOBB_4", R},
    {7, N, D2, Show, "TEXT_TUTORIAL_DRIVETHRU_ZOMBIE_USAGE_5_DOBB_5", R},
    {8, N, D2, Show, "TEXT_TUTORIAL_DRIVETHRU_EQUIPMENT_1_DOBB_1", R},
    {8, N, D2, Show, "TEXT_TUTORIAL_DRIVETHRU_EQUIPMENT_2_DOBB_2", R},
    {8, N, D2, Show, "TEXT_TUTORIAL_DRIVETHRU_EQUIPMENT_3_DOBB_3", R},
    {9, N, D2, Show, "TEXT_TUTORIAL_DRIVETHRU_CATCHING_UNLOCKED_1_DOBB_1", R},
    {9, N, D2, Show, "TEXT_TUTORIAL_DRIVETHRU_CATCHING_UNLOCKED_2_DOBB_2", R},
    {10, D2, N, Show, "TEXT_TUTORIAL_WORLD_MAP_1_DOBB_1", L},
    {10, D2, N, Show, "TEXT_TUTORIAL_WORLD_MAP_2_DOBB_2", L},
    {11, Q, D1, Hide, "TEXT_DRIVETHRU_AFTER_FIRST_REAL_CATCHING_1_DOBB_1", R},
    {11, Q, D1, Hide, "TEXT_DRIVETHRU_AFTER_FIRST_REAL_CATCHING_2_QUIX_1", L},
    {11, Q, D1, Hide, "TEXT_DRIVETHRU_AFTER_FIRST_REAL_CATCHING_3_DOBB_2", R},
    {11, Q, D1, Hide, "TEXT_DRIVETHRU_AFTER_FIRST_REAL_CATCHING_4_DOBB_3", R},
    {12, N, D2, Show, "TEXT_TUTORIAL_UPGRADE_MACHINES_1_DOBB_1", R},
    {12, N, D2, Show, "TEXT_TUTORIAL_UPGRADE_MACHINES_2_DOBB_2", R},
    {13, N, D2, Show, "TEXT_TUTORIAL_BEACH_INTRO_1_DOBB_1", R},
    {13, N, D2, Show, "TEXT_TUTORIAL_BEACH_INTRO_2_DOBB_2", R},
    {14, N, D2, Show, "TEXT_TUTORIAL_SNOW_INTRO_1_DOBB_1", R},
    {14, N, D2, Show, "TEXT_TUTORIAL_SNOW_INTRO_2_DOBB_2", R},
    {15, N, D2, Show, "TEXT_TUTORIAL_ROOFTOP_INTRO_1_DOBB_1", R},
    {15, N, D2, Show, "TEXT_TUTORIAL_ROOFTOP_INTRO_2_DOBB_2", R},
    {16, N, D2, Show, "TEXT_TUTORIAL_LAGOON_INTRO_1_DOBB_1", R},
    {16, N, D2, Show, "TEXT_TUTORIAL_LAGOON_INTRO_2_DOBB_2", R},
    {17, N, D2, Hide, "TEXT_TUTORIAL_WORLD_MAP_SECOND_DRONE_INTRO_DOBB_1", R},
    {18, P, N, Hide, "TEXT_TUTORIAL_WORLD_MAP_PEMBA_DIALOG_1_1_PEMBA_1", L},
    {18, P, N, Hide, "TEXT_TUTORIAL_WORLD_MAP_PEMBA_DIALOG_1_2_PEMBA_2", L},
    {19, P, N, Hide, "TEXT_TUTORIAL_WORLD_MAP_PEMBA_DIALOG_2_1_PEMBA_1", L},
    {19, P, N, Hide, "TEXT_TUTORIAL_WORLD_MAP_PEMBA_DIALOG_2_2_PEMBA_2", L},
    {21, P, N, Show, "TEXT_TUTORIAL_PEMBA_SHOP_INTRO_1_1_PEMBA_1", L},
    {21, P, N, Show, "TEXT_TUTORIAL_PEMBA_SHOP_INTRO_1_2_PEMBA_2", L},
    {21, P, N, Show, "TEXT_TUTORIAL_PEMBA_SHOP_INTRO_1_3_PEMBA_3", L},
    {22, P, D2, Hide, "TEXT_TUTORIAL_WORLD_MAP_SECOND_DRONE_INTRO_PEMBA_1", L},
    {22, P, D2, Hide, "TEXT_TUTORIAL_WORLD_MAP_SECOND_DRONE_INTRO_PEMBA_2", L},
    {22, P, D2, Hide, "TEXT_TUTORIAL_WORLD_MAP_SECOND_DRONE_INTRO_DOBB_1", R},
    {23, D2, N, Show, "TEXT_TUTORIAL_SQUEEZER_PARTS_1_DOBB_1", L},
    {23, D2, N, Show, nullptr, L, Kind::Silent},
    {23, D2, N, Show, nullptr, L, Kind::SilentUnlessFirstMachineUpgraded},
    {23, D2, N, Show, "TEXT_TUTORIAL_SQUEEZER_PARTS_2_DOBB_2", L},
    {23, D2, N, Show, "TEXT_TUTORIAL_SQUEEZER_PARTS_3_DOBB_3", L},
    {24, P, Q, Show, "TEXT_TUTORIAL_CHALLENGES_TUTORIAL_INTRO_1_PEMBA_1", L},
    {24, P, Q, Show, "TEXT_TUTORIAL_CHALLENGES_TUTORIAL_INTRO_2_PEMBA_2", L},
    {24, P, Q, Show, "TEXT_TUTORIAL_CHALLENGES_TUTORIAL_INTRO_3_QUIX_1", R},
    {24, P, Q, Show, "TEXT_TUTORIAL_CHALLENGES_TUTORIAL_INTRO_4_PEMBA_3", L},
    {25, P, N, Show, "TEXT_TUTORIAL_CHALLENGE_COMPLETE_TUTORIAL_1_PEMBA_1", L},
    {25, P, N, Show, "TEXT_TUTORIAL_CHALLENGE_COMPLETE_TUTORIAL_2_PEMBA_2", L},
    {26, P, Q, Show, "TEXT_TUTORIAL_CHALLENGE_REWARD_CLAIMED_TUTORIAL_1_PEMBA_1", L},
    {26, P, Q, Show, "TEXT_TUTORIAL_CHALLENGE_REWARD_CLAIMED_TUTORIAL_2_QUIX_2", R},
    {26, P, Q, Show, "TEXT_TUTORIAL_CHALLENGE_REWARD_CLAIMED_TUTORIAL_3_PEMBA_2", L},
    {27, Q, D1, Show, "TEXT_TUTORIAL_RANK_TUTORIAL_1_DOBB_1", R},
    {27, Q, D1, Show, "TEXT_TUTORIAL_RANK_TUTORIAL_2_QUIX_1", L},
    {27, Q, D1, Show, "TEXT_TUTORIAL_RANK_TUTORIAL_3_DOBB_2", R},
    {27, Q, D1, Show, "TEXT_TUTORIAL_RANK_TUTORIAL_4_QUIX_2", L},
    {27, Q, D1, Show, "TEXT_TUTORIAL_RANK_TUTORIAL_5_DOBB_3", R},
    {27, Q, D1, Show, "TEXT_TUTORIAL_RANK_TUTORIAL_6_DOBB_4", R},
    {27, Q, D1, Show, "TEXT_TUTORIAL_RANK_TUTORIAL_7_DOBB_5", R},
    {27, Q, D1, Show, "TEXT_TUTORIAL_RANK_TUTORIAL_8_QUIX_3", L},
    {28, D2, N, Hide, "TEXT_TUTORIAL_RANK_TUTORIAL_GAMEPLAY_1_DOBB_1", L},
    {28, D2, N, Hide, "TEXT_TUTORIAL_RANK_TUTORIAL_GAMEPLAY_2_DOBB_2", L},
    {30, Q, D1, Hide, "1", L, Kind::Literal},
    {30, Q, D1, Hide, "2", R, Kind::Literal},
    {69, Q, D1, Show, "TEXT_TUTORIAL_BOSS_INTRO_1_DOBB_1", R},
    {69, Q, D1, Show, "TEXT_TUTORIAL_BOSS_INTRO_2_QUIX_1", L},
    {69, Q, D1, Show, "TEXT_TUTORIAL_BOSS_INTRO_3_DOBB_2", R},
    {69, Q, D1, Show, "TEXT_TUTORIAL_BOSS_INTRO_4_QUIX_2", L},
    {70, Q, D1, Show, "TEXT_TUTORIAL_BOSS_BEFORE_GAMEPLAY_1_DOBB_1", R},
    {70, Q, D1, Show, "TEXT_TUTORIAL_BOSS_BEFORE_GAMEPLAY_2_QUIX_1", L},
    {70, Q, D1, Show, "TEXT_TUTORIAL_BOSS_BEFORE_GAMEPLAY_3_DOBB_2", R},
    {70, Q, D1, Show, "TEXT_TUTORIAL_BOSS_BEFORE_GAMEPLAY_4_QUIX_2", L},
    // Each bubble stands on the side opposite its speaker's portrait.
    {71, Q, D1, Show, "TEXT_TUTORIAL_BOSS_GAMEPLAY_1_DOBB_1", L},
    {71, Q, D1, Show, "TEXT_TUTORIAL_BOSS_GAMEPLAY_2_QUIX_1", R},
    {71, Q, D1, Show, "TEXT_TUTORIAL_BOSS_GAMEPLAY_3_DOBB_2", L},
    {71, Q, D1, Show, "TEXT_TUTORIAL_BOSS_GAMEPLAY_4_QUIX_2", R},
    {72, D1, Q, Show, "TEXT_TUTORIAL_BOSS_KIOSK_1_QUIX_1", R},
    {72, D1, Q, Show, "TEXT_TUTORIAL_BOSS_KIOSK_2_DOBB_1", L},
    {72, D1, Q, Show, "TEXT_TUTORIAL_BOSS_KIOSK_3_QUIX_2", R},
    {73, P, N, Show, "TEXT_TUTORIAL_MINI_GAME_TUTORIAL_1_PEMBA_1", L},

    // Machine conversations whose text steps leave the rule (their presentation step comes first, as for all).
    {35, Q, D1, Hide, "TEXT_TUTORIAL_SQUEEZER_BUILD_5_1_QUIX_1", L},
    {35, Q, D1, Hide, "TEXT_TUTORIAL_SQUEEZER_BUILD_5_2_DOBB_1", R},
    {35, Q, D1, Hide, "TEXT_TUTORIAL_SQUEEZER_BUILD_5_3_DOBB_2", R},
    {54, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_DUCK_SQUEEZER_1_QUIX_1", L},
    {54, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_DUCK_SQUEEZER_2_DOBB_1", R},
    {54, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_DUCK_SQUEEZER_3_QUIX_2", L},
    {54, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_DUCK_SQUEEZER_4_DOBB_2", R},
    {54, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_DUCK_SQUEEZER_5_QUIX_3", L},
    {54, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_DUCK_SQUEEZER_6_DOBB_3", R},
    {54, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_DUCK_SQUEEZER_7_QUIX_4", L},
    {54, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_DUCK_SQUEEZER_8_DOBB_4", R},
    {54, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_DUCK_SQUEEZER_9_QUIX_5", L},
    {62, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_TENTACLE_SQUEEZER_1_QUIX_1", L},
    {62, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_TENTACLE_SQUEEZER_2_DOBB_1", R},
    {62, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_TENTACLE_SQUEEZER_3_QUIX_2", L},
    {62, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_TENTACLE_SQUEEZER_4_DOBB_2", R},
    {63, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_SMOOTHIE_SQUEEZER_1_QUIX_1", L},
    {63, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_SMOOTHIE_SQUEEZER_2_DOBB_1", R},
    {63, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_SMOOTHIE_SQUEEZER_3_QUIX_2", L},
    {64, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_GUMBO_SQUEEZER_1_DOBB_1", R},
    {64, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_GUMBO_SQUEEZER_2_QUIX_1", L},
    {64, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_GUMBO_SQUEEZER_3_QUIX_2", L},
    {65, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_FUDGE_SQUEEZER_1_QUIX_1_SIMPLE", L, Kind::Key, Other},
    {65, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_FUDGE_SQUEEZER_2_DOBB_1_SIMPLE", R, Kind::Key, Other},
    {66, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_SQUID_SQUEEZER_1_QUIX_1", L, Kind::Key, En},
    {66, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_SQUID_SQUEEZER_2_QUIX_2", L, Kind::Key, En},
    {66, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_SQUID_SQUEEZER_3_DOBB_1", R, Kind::Key, En},
    {66, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_SQUID_SQUEEZER_1_QUIX_1_SIMPLE", L, Kind::Key, Other},
    {66, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_SQUID_SQUEEZER_2_DOBB_1_SIMPLE", R, Kind::Key, Other},
    {67, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_FISHSTICKS_SQUEEZER_1_QUIX_1", L, Kind::Key, En},
    {67, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_FISHSTICKS_SQUEEZER_2_DOBB_1", R, Kind::Key, En},
    {67, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_FISHSTICKS_SQUEEZER_3_QUIX_2", L, Kind::Key, En},
    {67, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_FISHSTICKS_SQUEEZER_4_DOBB_2", R, Kind::Key, En},
    {67, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_FISHSTICKS_SQUEEZER_1_DOBB_1_SIMPLE", R, Kind::Key, Other},
    {67, Q, D1, Hide, "TEXT_TUTORIAL_BUILD_FISHSTICKS_SQUEEZER_2_QUIX_1_SIMPLE", L, Kind::Key, Other},
};

// Conversations 31 to 67 each present the machine k - 29 (machines 2 to 38) before their text steps.
constexpr ConversationId kFirstMachineConversation = 31;
// Inclusive. Every id from the first to this one gets a presentation step, whether or not the
// table has rows for it.
constexpr ConversationId kLastMachineConversation = 67;
// From this id on, text keys are built from a product name in place of a running number.
constexpr ConversationId kFirstProductStem = 51;
// Indexed by id - 51, so order matters: DUCK at index 3 belongs to conversation 54 and TENTACLE at
// index 11 to 62. The 17 names cover 51 to 67 exactly; a longer machine range needs more names
// here.
const char* const kProductStems[] = {"NOODLE", "CHICKEN", "CURRY",    "DUCK",  "TOFU",     "COLA",
                                     "DONUT",  "PIZZA",   "FISH",     "SKEWER", "SUSHI",   "TENTACLE",
                                     "SMOOTHIE", "GUMBO", "FUDGE",    "SQUID", "FISHSTICKS"};

// Sets the size of the step array and the upper limit in isScripted. It must be raised before a
// row with a higher id is added, since the array is indexed without a bounds check.
constexpr ConversationId kLastId = 73;

// Translates a table row into the public step. The last flag is not set here, because a single row
// does not know whether another follows; build sets it at the end.
ConversationStep stepOf(const Row& row) {
    ConversationStep step;
    step.left = row.left;
    step.right = row.right;
    step.bubbleOnLeft = row.side == Side::L;
    step.showDim = row.dim == Dim::Show;
    // Both silent kinds set this; the conditional one sets the skip flag below as well, so
    // conversation 23 has two silent steps in a row of which the second can be skipped.
    step.silent = row.kind == Kind::Silent || row.kind == Kind::SilentUnlessFirstMachineUpgraded;
    step.skippedWhenFirstMachineUpgraded = row.kind == Kind::SilentUnlessFirstMachineUpgraded;
    step.literal = row.kind == Kind::Literal;
    // Assigning a null pointer to a std::string is undefined, hence the check.
    if (row.text) step.text = row.text;
    return step;
}

// The opening step of a machine conversation: no text, screen dimmed, and the number of the
// machine to present.
ConversationStep machinePresentation(ConversationId id) {
    ConversationStep step;
    step.silent = true;
    step.showDim = true;
    // Subtracts 29: conversation 31 presents machine 2 and conversation 67 machine 38.
    step.machine = id - (kFirstMachineConversation - 2);
    return step;
}

// One generated line between Quix on the left and Dobb on the right. The flag places the bubble
// and so has to match the speaker named in the key.
ConversationStep machineText(std::string key, bool left) {
    ConversationStep step;
    step.text = std::move(key);
    step.left = TutorialCharacterQuix;
    step.right = TutorialCharacterDobb;
    step.bubbleOnLeft = left;
    return step;
}

// Gives the common start of a machine conversation's text keys; the caller appends the step number
// and speaker. Valid for the machine conversations, as a higher id would run past the product
// names.
std::string machineStem(ConversationId id) {
    // Conversation 31 gives "TEXT_TUTORIAL_SQUEEZER_BUILD_1" and 50 gives the same with 20.
    if (id < kFirstProductStem) return "TEXT_TUTORIAL_SQUEEZER_BUILD_" + std::to_string(id - 30);
    // Conversation 51 gives "TEXT_TUTORIAL_BUILD_NOODLE_SQUEEZER".
    return std::string("TEXT_TUTORIAL_BUILD_") + kProductStems[id - kFirstProductStem] + "_SQUEEZER";
}

// All built data in one object, so that a single static holds it.
struct Scripts {
    // Indexed by id; [0] English, [1] the translations.
    std::array<std::array<std::vector<ConversationStep>, 2>, kLastId + 1> byId;
    // Kept outside byId, so allTextKeys does not meet it and no id leads to it directly.
    ConversationStep error;
};

// Appends the row to each variant it applies to. Steps keep the table order, so moving a row
// within its conversation changes the dialogue.
void addRow(Scripts& scripts, const Row& row) {
    for (int variant = 0; variant < 2; ++variant) {
        // Variant 0 is English; stepsOf relies on the same numbering.
        const Language wanted = variant == 0 ? Language::English : Language::Other;
        if (row.language == Language::Any || row.language == wanted)
            scripts.byId[row.id][variant].push_back(stepOf(row));
    }
}

// The order of the passes matters: presentation steps first, so they lead; table rows next;
// generated lines where no rows came; the last flags once the lists are complete.
Scripts build() {
    Scripts scripts;
    // Filled for both variants, so each machine list holds exactly one step when the table rows
    // are added.
    for (ConversationId id = kFirstMachineConversation; id <= kLastMachineConversation; ++id)
        for (auto& steps : scripts.byId[id])
            steps.push_back(machinePresentation(id));
    for (const Row& row : kRows)
        addRow(scripts, row);
    // Decided per variant. Conversation 65 has rows for the translations alone, so its English
    // list gets the generated FUDGE lines while the other list keeps its two _SIMPLE rows.
    for (ConversationId id = kFirstMachineConversation; id <= kLastMachineConversation; ++id) {
        for (auto& steps : scripts.byId[id]) {
            // More than the presentation step means the table supplied the text. Conversation 35
            // has four steps by now and is left alone; 31 has one and gets the two generated
            // lines.
            if (steps.size() > 1) continue;
            const std::string stem = machineStem(id);
            steps.push_back(machineText(stem + "_1_QUIX_1", true));
            steps.push_back(machineText(stem + "_2_DOBB_1", false));
        }
    }
    // Runs after every append, otherwise the flag would end up in the middle of a conversation.
    // Ids without steps, such as 0 or 20, have empty lists, on which back() would be undefined.
    for (auto& variants : scripts.byId)
        for (auto& steps : variants)
            if (!steps.empty()) steps.back().last = true;

    // A complete one-step conversation: literal, so it is not looked up as a key, and marked last,
    // so it also ends the conversation.
    scripts.error.text = "I am error";
    scripts.error.literal = true;
    scripts.error.left = TutorialCharacterDobbSecond;
    scripts.error.last = true;
    return scripts;
}

// The local static is built on the first call, once even if several threads arrive together, and
// stays in place afterwards. References to its steps can therefore be returned to callers.
const Scripts& scripts() {
    static const Scripts built = build();
    return built;
}

// Does not check the id; callers make sure first that it lies between 0 and kLastId.
const std::vector<ConversationStep>& stepsOf(ConversationId id, bool english) {
    return scripts().byId[id][english ? 0 : 1];
}

} // namespace

// The range tests come first and short-circuit, so the array is not indexed with a bad id. Looking
// at the English list is enough, because each conversation with steps has them in both variants.
bool ConversationScripts::isScripted(ConversationId id) {
    return id >= 1 && id <= kLastId && !stepsOf(id, true).empty();
}

// An index outside the list gives the nearest step: in conversation 2, with two steps, index 5
// returns the second and -1 the first. For conversation 31, index 0 is the machine presentation
// and 1 and 2 are the texts.
const ConversationStep& ConversationScripts::stepFor(ConversationId id, int index, bool english) {
    if (!isScripted(id)) return errorStep();
    const auto& steps = stepsOf(id, english);
    // The list is not empty here, as isScripted has passed, so the upper bound is at least 0 as
    // std::clamp needs.
    return steps[std::size_t(std::clamp(index, 0, int(steps.size()) - 1))];
}

// An unscripted id counts as one step, matching the error step that stepFor returns for it. The
// count may depend on the language: conversation 67 has five steps in English and three otherwise,
// the presentation included.
int ConversationScripts::stepCount(ConversationId id, bool english) {
    return isScripted(id) ? int(stepsOf(id, english).size()) : 1;
}

const ConversationStep& ConversationScripts::errorStep() {
    return scripts().error;
}

// Collects each key once, in order of id with the English variant first. Most rows sit in both
// variants, so the search through the keys found so far is what removes the repeats. Silent steps
// drop out through their empty text, and literals such as those of conversation 30 are not keys.
std::vector<std::string> ConversationScripts::allTextKeys() {
    std::vector<std::string> keys;
    for (const auto& variants : scripts().byId)
        for (const auto& steps : variants)
            for (const ConversationStep& step : steps)
                if (!step.literal && !step.text.empty() && std::find(keys.begin(), keys.end(), step.text) == keys.end())
                    keys.push_back(step.text);
    return keys;
}
