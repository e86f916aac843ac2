#include "frontend/PopupSlotMachine.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "frontend/SlotPrizeDraw.h"
#include "state/GameData.h"
#include "state/GameDataForCompetitionInfo.h"

namespace {

constexpr const char* kFirstUseTutorialId = "jjdibdsf31";
constexpr int kFirstUseConversation = 25;
// Up to this many completed challenges, the rewards are the fixed first ones.
constexpr int kFirstRewardChallenges = 1;

std::shared_ptr<SlotPrizeInfo> prizeOf(int type, int amount, int partId = 0) {
    auto prize = gn_managed_allocator<SlotPrizeInfo>::alloc();
    prize->type = type;
    prize->amount = amount;
    prize->partId = partId;
    return prize;
}

// Part 1 and part 2 while the player still needs them, else 2 plutonium each; always 2 plutonium third.
std::vector<std::shared_ptr<SlotPrizeInfo>> firstRewards() {
    std::vector<std::shared_ptr<SlotPrizeInfo>> prizes;
    for (int kind = 1; kind <= 2; ++kind)
        prizes.push_back(SlotPrizeDraw::missingParts(kind) > 0 ? prizeOf(SlotPrizeTypeMachinePart, 1, kind)
                                                               : prizeOf(SlotPrizeTypePlutonium, 2));
    prizes.push_back(prizeOf(SlotPrizeTypePlutonium, 2));
    return prizes;
}

} // namespace

std::shared_ptr<PopupSlotMachine> PopupSlotMachine::createWithTutorialLayer(const std::shared_ptr<TutorialLayer>& tutorial) {
    auto popup = gn_vantic_allocator<PopupSlotMachine>::alloc();
    if (!popup->initWithTutorialLayer(tutorial)) return {};
    return popup;
}

bool PopupSlotMachine::initWithTutorialLayer(const std::shared_ptr<TutorialLayer>& tutorial) {
    if (!init()) return false;
    _tutorialLayer = tutorial;
    return true;
}

bool PopupSlotMachine::init() {
    if (!_initPopup()) return false;
    _buildMachine({"slot_bg.png", "slot_sign_bg.png", "slot_sign.png"});
    return true;
}

std::shared_ptr<SlotPrizeInfo> PopupSlotMachine::randomPrize(bool allowNeededPart) {
    static const SlotPrizeOdds kOdds = SlotPrizeOdds::challengeOdds();
    auto prize = gn_managed_allocator<SlotPrizeInfo>::alloc();
    SlotPrizeDraw::drawPrize(*prize, allowNeededPart, kOdds);
    return prize;
}

std::vector<std::shared_ptr<SlotPrizeInfo>> PopupSlotMachine::_drawPrizes() {
    std::vector<std::shared_ptr<SlotPrizeInfo>> prizes =
        SlotPrizeDraw::drawMachinePrizes<SlotPrizeInfo>(SlotPrizeOdds::challengeOdds(), &PopupSlotMachine::randomPrize);
    auto challenges = GameData::sharedData()->getCompetitionInfo();
    if (challenges && challenges->challengesCompleted <= kFirstRewardChallenges &&
        DebugVariables::sharedVariables()->slotMachineOption)
        prizes = firstRewards();
    DravikMathUtil::shuffleArray<SlotPrizeInfo>(prizes);
    return prizes;
}

std::shared_ptr<SlotMachineLight> PopupSlotMachine::_createLight(bool isSignLight) const {
    return SlotMachineLight::createWithType(isSignLight);
}

std::shared_ptr<SlotRoll> PopupSlotMachine::_createRoll(const std::shared_ptr<SlotPrizeInfo>& prize,
                                                        const std::shared_ptr<SlotMachineLight>& lockLight) const {
    return SlotRoll::createWithPrize(prize, lockLight);
}

void PopupSlotMachine::touchBeganWithTouchInfo(const std::shared_ptr<TouchPointInfo>&) {
    if (prizesClaimable())
        claimPrizes();
    else if (isPullAllowed())
        pullHandle();
}

// The touch that opens the popup also marks the challenge claimed (and saves it), so the prizes go in as the opening
// starts: an opening that never ends (the back key, the app leaving and the host's scene built again on the return)
// must not lose them. The counters hide them until the symbols land, so the screen shows no change.
void PopupSlotMachine::animateIn() {
    SlotMachinePopup::animateIn();
    _grantPrizes();
}

void PopupSlotMachine::animateInComplete() {
    SlotMachinePopup::animateInComplete();
    _showFirstConversation(kFirstUseTutorialId, kFirstUseConversation);
}
