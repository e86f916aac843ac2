// The reward-code view of the settings scene: the code field, the request to the reward service and the grant
// its reply lists.
#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/UnicodeMapping.h"
#include "content/AccessoryInfo.h"
#include "content/ZombieInfoForGameplay.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "engine/net/Http.h"
#include "engine/net/HttpReply.h"
#include "engine/nodes/Sprite.h"
#include "frontend/SettingsScene.h"
#include "platform/GNLOG.h"
#include "services/AnalyticsHelper.h"
#include "services/GameCenterHelper.h"
#include "services/NetworkHandler.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"
#include "ui/GNButtonData.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Sends the code the player typed to the reward service and adds the rewards in its reply to the
// game data. The end of an edit normalises the text and can reveal the button; tryRedeemingCode
// swaps the field for the loader and posts the request; onHttpRequestCompleted parses the reply,
// handleValuesFromJSON grants it and cleanUpConnectionAndShowError puts the view in its final
// state. Builds that are not release builds skip the request and pass a fixed set of rewards
// through the same grant code. The two constants are the first and last accessory ids a reply may
// grant, both included.
constexpr int kFirstAccessory = 1, kLastAccessory = 29;

// The longest prefix of at most `limit` bytes that ends on a character boundary.
std::string utf8Prefix(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte to be dropped, and it exists because the text is longer than the
    // limit. If it continues a character, the cut moves back to that character's start: four
    // letters and a two-byte character with limit 5 give the four letters.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// A signed decimal number at the start of the text; false when the text does not start with one (a leading blank
// is no number, though strtol would skip it).
bool leadingNumber(const std::string& text, int& number) {
    const char* start = text.c_str();
    // The cast is needed because isspace is undefined for negative char values, which bytes above
    // 127 can be.
    if (std::isspace(static_cast<unsigned char>(*start))) return false;
    char* end = nullptr;
    const long value = std::strtol(start, &end, 10);
    // No digits were consumed. `number` is left as it was, so callers set it beforehand.
    if (end == start) return false;
    // Text after the digits is ignored, so "12abc" gives 12. A value beyond int is held at the
    // nearest limit, so "9999999999" gives 2147483647 instead of wrapping.
    number = static_cast<int>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
    return true;
}

// Entries of one kind add up before the cap, so a reply that repeats a kind grants no more than one that lists it
// once; each kind is then stored by one call, in the order the kinds first appear.
void storeZombies(const std::string& entries) {
    struct Grant {
        std::shared_ptr<ZombieInfoForGameplay> zombie;
        int count; // within the cap
    };
    // Collected first and stored after the loop, since a later entry can still raise the count of
    // an earlier kind.
    std::vector<Grant> grants;
    for (const std::string& entry : GNUtils::splitString(entries, '+')) {
        const std::vector<std::string> fields = GNUtils::splitString(entry, ',');
        int id = 0, count = 0;
        // A malformed entry or a count below 1 drops that entry alone; the rest of the list still
        // counts.
        if (fields.size() < 2 || !leadingNumber(fields[0], id) || !leadingNumber(fields[1], count) || count < 1)
            continue;
        auto product = ZombieInfoForProducts::infoWithZombieId(ZombieIds(id));
        auto gameplay = product ? ZombieInfoForGameplay::createWithZombieTemplate(product->actorTemplate) : nullptr;
        if (!gameplay) continue; // a kind without records would store a zombie nothing can show
        // Kinds are matched by the id in the gameplay record, not by the number in the text.
        auto same = std::find_if(grants.begin(), grants.end(),
                                 [&](const Grant& g) { return g.zombie->zombieId == gameplay->zombieId; });
        // Capping before adding keeps the sum within twice the cap, so huge counts cannot overflow
        // int. If the cap were 50, "5,40+5,30" would give 40 and then min(70, 50) = 50.
        const int capped = std::min(count, SettingsScene::kMaxZombieGrant);
        if (same == grants.end())
            grants.push_back({gameplay, capped});
        else
            same->count = std::min(same->count + capped, SettingsScene::kMaxZombieGrant);
    }
    auto data = GameData::sharedData();
    for (const Grant& grant : grants) data->addZombieToStorageWithZombieInfo(grant.zombie, grant.count);
}

// Entries are bare ids joined by '+'. From "3+7+40" the ids 3 and 7 are granted, while 40 lies
// outside the range and is skipped.
void grantAccessories(const std::string& entries) {
    auto data = GameData::sharedData();
    for (const std::string& entry : GNUtils::splitString(entries, '+')) {
        int id = 0;
        if (leadingNumber(entry, id) && id >= kFirstAccessory && id <= kLastAccessory)
            data->buyAccessoryWithId(AccessoryIds(id));
    }
}

} // namespace

// _descriptionLabel and _warningIcon must already exist, as both are used without a test.
void SettingsScene::buildRedeemView() {
    const engine::Size window = HardwareDetection::realWinSize();
    const float W = window.width, H = window.height;
    _descriptionLabel->setString(localized("TEXT_UI_REDEEM_CODE_DESCRIPTION"));
    _warningIcon->setVisible(false);

    _loaderSprite = GNUtils::createSpriteOrBlank("round_loader_circle.png");
    addChild(_loaderSprite.get());
    _loaderSprite->setPosition(0.5f * W, 0.5f * H);
    // The rotation goes on while the sprite is hidden, so showing the loader later needs nothing
    // but a change of visibility.
    _loaderSprite->run(engine::act::forever(engine::act::rotateBy(0.5f, 360)));
    _loaderSprite->setVisible(false);

    _codeEditBox = gn_vantic_allocator<engine::EditBox>::wrap(
        engine::EditBox::create(engine::Size(275, 64), "input_field_bg.png"));
    _codeEditBox->setFontSize(24);
    _codeEditBox->setPlaceholderFontSize(24);
    _codeEditBox->setPosition(0.5f * W, 0.45f * H);
    // The edit box reports to the scene itself, so the scene must live as long as the box can call
    // it.
    _codeEditBox->setDelegate(this);
    addChild(_codeEditBox.get());
    _codeEditBox->setInputFlag(engine::EditBox::kInputFlagInitialCapsAllCharacters);
    _codeEditBox->setInputMode(engine::EditBox::kInputModeSingleLine);
    _codeEditBox->setPlaceholder(localized("TEXT_UI_REDEEM_CODE_TEXT_FIELD_PLACEHOLDER"));
    _codeEditBox->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _codeEditBox->setMaxLength(_maxCodeLength);
    _codeEditBox->setFontColour(engine::Color3B::BLACK);

    _createUIButtonWithId(kRedeemButton, ButtonGraphicTypes(81));
    // Hidden until formatTextFieldInput finds a code that is long enough.
    if (_redeemButton) _redeemButton->setVisible(false);
}

void SettingsScene::editBoxEditingDidBegin(engine::EditBox*) {}
// The text is put in order when editing ends, not at each keystroke, so the redeem button does not
// appear while the player is still typing.
void SettingsScene::editBoxEditingDidEnd(engine::EditBox*) { formatTextFieldInput(); }
void SettingsScene::editBoxTextChanged(engine::EditBox*, const std::string&) {}
void SettingsScene::editBoxReturn(engine::EditBox*) {}

// Cuts the text to _maxCodeLength bytes, turns it to upper case and writes it back, so the field
// shows what tryRedeemingCode will read and send.
void SettingsScene::formatTextFieldInput() {
    if (!_codeEditBox) return;
    const std::string text = unicodeMapping_toUpper(utf8Prefix(_codeEditBox->text(), _maxCodeLength));
    _codeEditBox->setText(text);
    if (_redeemButton) _redeemButton->setVisible(static_cast<int>(text.size()) > _minCodeLength);
}

void SettingsScene::tryRedeemingCode() {
    // Builds that are not release builds leave here, before the field is read or the network is
    // used.
    if (!DebugVariables::sharedVariables()->releaseBuild) {
        redeemDebugCode();
        return;
    }
    // Runs again so that text entered since the last finished edit is also cut and put in upper
    // case before it is sent.
    formatTextFieldInput();
    if (!_codeEditBox) return;
    const std::string code = _codeEditBox->text();
    if (static_cast<int>(code.size()) < _minCodeLength) return;

    // Codes go only over a verified connection.
    const std::string base = engine::Http::shared().baseAddress(kRewardCodeService);
    // An empty or shorter address simply compares as different and is refused like any other
    // scheme.
    if (base.compare(0, 8, "https://") != 0) {
        GNLOG::LOG("SettingsScene: the \"%s\" service needs an https base address", kRewardCodeService);
        cleanUpConnectionAndShowError(true);
        return;
    }
    // Flags and visibility are set before the request goes out. Set afterwards, they could undo
    // what a reply handled during sendNow had already finished.
    _isRedeemRequestSent = true;
    _isRedeemRequestFinished = false;
    _descriptionLabel->setVisible(false);
    if (_redeemButton) _redeemButton->setVisible(false);
    if (_loaderSprite) _loaderSprite->setVisible(true);
    _codeEditBox->setVisible(false);

    engine::HttpCall* request = engine::HttpCall::create();
    request->setMethod(engine::HttpMethod::Post);
    request->setUrl(base + "/rewards");
    request->setHeaders({"Content-Type: application/x-www-form-urlencoded"});
    // Both values are form-encoded; a raw '&' or '=' in the code would otherwise be read as the
    // start of another field.
    request->setData(GNUtils::sprintf("token=%s&gameVersion=%s", GNUtils::formEncoded(code).c_str(),
                                      GNUtils::formEncoded(GameData::sharedData()->currentGameVersionString()).c_str()));
    request->setCallback([this](engine::Http& client, const engine::HttpReply& response) {
        onHttpRequestCompleted(client, response);
    });
    // The callback uses a bare `this`; here the request is given the scene that the callback
    // depends on.
    request->setKeepAlive(this);
    engine::Http::shared().sendNow(request);
    AnalyticsHelper::trackCodeRedeemTry();
}

// Transport failures, statuses outside 200 to 299 and bodies that parse to nothing all end as an
// empty map, and so in the error popup with nothing granted. A 204 reply without a body therefore
// counts as an error too.
void SettingsScene::onHttpRequestCompleted(engine::Http&, const engine::HttpReply& response) {
    const bool ok = response.succeeded() && response.status() >= 200 && response.status() < 300;
    const engine::ValueMap values = ok ? parseJSON(response.body()) : engine::ValueMap();
    if (values.empty()) {
        cleanUpConnectionAndShowError(true);
        return;
    }
    handleValuesFromJSON(values);
    cleanUpConnectionAndShowError(false);
}

engine::ValueMap SettingsScene::parseJSON(const std::string& text) { return NetworkHandler::parseFlatJSON(text.c_str()); }

// A missing key reads as 0 or as empty text, and the tests below skip it, so a reply may list just
// the rewards it grants. Negative currency amounts are skipped in the same way, and large ones are
// capped.
void SettingsScene::handleValuesFromJSON(const engine::ValueMap& values) {
    auto number = [&values](const char* key) { return GNUtils::getValueFromDictionaryOrDefault<int>(values, key, 0); };
    auto text = [&values](const char* key) {
        return GNUtils::getValueFromDictionaryOrDefault<std::string>(values, key, std::string());
    };
    const int coins = number("coins"), diamonds = number("diamonds"), level = number("value3");
    const int score = number("value4"), paidUser = number("value5");
    const std::string zombies = text("value6"), accessories = text("value7");

    auto data = GameData::sharedData();
    if (diamonds >= 1) data->addPremiumCurrencyWithAmount(std::min(diamonds, kMaxPremiumGrant));
    if (coins >= 1) data->addCashWithAmount(std::min(coins, kMaxCashGrant), false);
    if (paidUser != 0) data->setIsPaidUser(paidUser);
    // The level can only rise; a reply with the same or a lower level leaves it, the mission
    // scores and the machines alone.
    if (level > data->playerLevel()) {
        data->setPlayerLevel(level);
        auto general = data->getGeneralInfo();
        for (int slot = 0; slot < 3; ++slot) general->missionScores[slot] = 0;
        data->saveGeneralData();
        // Machines whose required level lies strictly below the new one are bought: at level 10 a
        // machine of level 9 is added, one of level 10 is not.
        for (const auto& machine : data->machineDataArray())
            if (!machine->isBought && machine->levelWhenCanBuild < level) data->buyMachine(machine);
    }
    if (score >= 1) {
        // Two large answers must not carry the leaderboard score past what it can hold.
        auto helper = GameCenterHelper::sharedHelper();
        // With a current score of 2147483000 the room is 647, so an answer of 5000 adds 647. The
        // 64-bit type keeps the arithmetic from overflowing, and a negative current score counts
        // as 0. At the limit the points are 0 and no call is made.
        const int64_t room = int64_t(INT32_MAX) - std::max(helper->currentScore(), 0);
        const int points = int(std::min<int64_t>(score, room));
        if (points >= 1) helper->increaseCurrentScore(points);
    }
    if (!zombies.empty()) storeZombies(zombies);
    if (!accessories.empty()) grantAccessories(accessories);
    // One push after all the grants, so the state that goes to the cloud includes every one of
    // them.
    CloudUtil::sharedUtil()->tryToUpdateCurrentGameStateToCloud(true);
}

// Takes the same path as a real reply. The zeros grant nothing, the absent keys fall back to their
// defaults, and the list asks for 20, 11 and 6 zombies of kinds 101, 200 and 220, subject to the
// usual cap and record checks.
void SettingsScene::redeemDebugCode() {
    handleValuesFromJSON({{"coins", engine::Value(0)},
                          {"value3", engine::Value(0)},
                          {"value4", engine::Value(0)},
                          {"value6", engine::Value("101,20+200,11+220,6")}});
    cleanUpConnectionAndShowError(false);
    if (_descriptionLabel) {
        // Must follow the clean-up call, which writes its own success text into the same label.
        _descriptionLabel->setString("Debug code redeemed!");
        _descriptionLabel->setVisible(true);
    }
    if (_loaderSprite) _loaderSprite->setVisible(false);
    if (_codeEditBox) _codeEditBox->setVisible(false);
}

// After an error the field comes back for another try; after a success it stays hidden and the
// label reports the result. Both ways stop showing the loader and mark the request as finished.
void SettingsScene::cleanUpConnectionAndShowError(bool showError) {
    if (showError) {
        showRedeemErrorPopup();
        if (_codeEditBox) _codeEditBox->setVisible(true);
        if (_descriptionLabel) _descriptionLabel->setVisible(true);
    } else {
        // Also the destructor's call; a scene outside the reward-code view has none of these.
        if (_descriptionLabel && _codeEditBox) {
            _descriptionLabel->setString(localized("TEXT_UI_REDEEM_CODE_SUCCESS"));
            _descriptionLabel->setVisible(true);
        }
        if (_codeEditBox) _codeEditBox->setVisible(false);
    }
    if (_loaderSprite) _loaderSprite->setVisible(false);
    _isRedeemRequestFinished = true;
}

void SettingsScene::showRedeemErrorPopup() {
    showDialog("TEXT_UI_REDEEM_CODE_ERROR_TITLE", "TEXT_UI_REDEEM_CODE_ERROR_DESCRIPTION", "TEXT_ICLOUD_NOTIFICATION_OK",
               "", &SettingsScene::redeemErrorDialogDismissed);
}

// Nothing is left to do when the popup closes: cleanUpConnectionAndShowError restores the field
// and the description right after opening it.
void SettingsScene::redeemErrorDialogDismissed(int) {}
