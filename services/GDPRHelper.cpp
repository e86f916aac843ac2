/*
 * Keeps the current terms and privacy texts and refreshes them from the file store. The
 * constructor loads the asset copies. When the network is reachable, run asks shouldUpdatePolicy:
 * two stored copies become the current texts, otherwise both documents are requested. A good reply
 * is routed by its request tag to the key-value store and the text in memory, while a failed one
 * changes nothing.
 */
#include "services/GDPRHelper.h"

#include "app/ResetRegistry.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/Http.h"
#include "engine/net/HttpReply.h"
#include "platform/GNLOG.h"
#include "platform/ReachibilityWrapper.h"
#include "services/AnalyticsTracker.h"

GDPRHelper::GDPRHelper(Singleton<GDPRHelper>::initializer) {
    _readAssets();
    ResetRegistry::add("GDPRHelper", [] { instance().resetForTesting(); });
}

void GDPRHelper::_readAssets() {
    _termsText = engine::Files::shared().readText(kTermsAsset);
    _privacyText = engine::Files::shared().readText(kPrivacyAsset);
}

void GDPRHelper::resetForTesting() {
    _readAssets();
}

void GDPRHelper::run() {
    if (!ReachibilityWrapper::isReachable() || !shouldUpdatePolicy()) return;
    sendRequest(AnalyticsTracker::fileStoreAddress(kTermsPath).c_str(), "", "termsrequesttag", false,
                engine::HttpMethod::Get);
    sendRequest(AnalyticsTracker::fileStoreAddress(kPrivacyPath).c_str(), "", "pprequesttag", false,
                engine::HttpMethod::Get);
}

bool GDPRHelper::shouldUpdatePolicy() {
    auto& store = engine::KeyValueStore::shared();
    std::string terms = store.getString("terms_text_v2", "");
    std::string privacy = store.getString("privacy_text_v2", "");
    // One missing copy is enough to fetch both again. The texts in memory are replaced only as a
    // pair, so a single stored copy is not taken over here.
    if (terms.empty() || privacy.empty()) return true;
    _privacyText = privacy;
    _termsText = terms;
    return false;
}

void GDPRHelper::sendRequest(const char* url, const char* data, std::string tag, bool, engine::HttpMethod method) {
    if (!url || !*url) {
        GNLOG::LOG("GDPRHelper: no address is set for the %s request", tag.c_str());
        return;
    }
    engine::HttpCall* request = engine::HttpCall::create();
    request->setMethod(method);
    request->setUrl(url);
    request->setData(data ? data : "");
    request->setTag(tag);
    request->setCallback(
        [this](engine::Http& client, const engine::HttpReply& response) { onHttpRequestCompleted(client, response); });
    engine::Http::shared().enqueue(request);
}

void GDPRHelper::onHttpRequestCompleted(engine::Http&, const engine::HttpReply& response) {
    // Only a successful reply with status 200 may go on, since its body is stored as the document
    // itself. The request is needed too, because its tag tells which document arrived.
    if (!response.request() || response.status() != 200 || !response.succeeded()) return;
    processSuccessRequest(response);
}

void GDPRHelper::processSuccessRequest(const engine::HttpReply& response) {
    updateTermsAndPrivacyContent(response.request()->tag(), response.body());
}

void GDPRHelper::updateTermsAndPrivacyContent(const std::string& tag, const std::string& body) {
    auto& store = engine::KeyValueStore::shared();
    if (tag == "termsrequesttag") {
        store.setString("terms_text_v2", body);
        _termsText = body;
    } else {
        // Every tag other than the terms tag lands here, so a request for a third document would
        // need its own branch.
        store.setString("privacy_text_v2", body);
        _privacyText = body;
    }
    store.flush();
}
