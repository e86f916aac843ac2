// The consent texts come from the network: any body (the terms or the privacy notice) must be taken without a
// crash, shown as it came, and, once both are stored, be what a later start shows.
#include "engine/io/KeyValueStore.h"
#include "fuzz/FuzzSupport.h"
#include "services/GDPRHelper.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::writableScratchFolder("consentfuzz");
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    store.clear();
    FuzzedDataProvider in(data, size);
    const std::string terms = in.ConsumeRandomLengthString(4096);
    const std::string privacy = in.ConsumeRemainingBytesAsString();

    GDPRHelper& helper = GDPRHelper::instance();
    helper.updateTermsAndPrivacyContent("termsrequesttag", terms);
    helper.updateTermsAndPrivacyContent("pprequesttag", privacy);
    check(helper.getTermsString() == terms && helper.getPPString() == privacy);

    // A later start: the store read again from its file holds each text as it came (texts are C strings there).
    store.load();
    for (const auto& [key, text] : {std::pair<const char*, const std::string&>("terms_text_v2", terms),
                                    std::pair<const char*, const std::string&>("privacy_text_v2", privacy)})
        if (text.find('\0') == std::string::npos) check(store.getString(key, "\x01missing") == text);
    helper.resetForTesting();
    const bool asksAgain = helper.shouldUpdatePolicy();
    check(asksAgain == (store.getString("terms_text_v2", "").empty() || store.getString("privacy_text_v2", "").empty()));
    if (!asksAgain) check(helper.getTermsString() == store.getString("terms_text_v2", "") &&
                          helper.getPPString() == store.getString("privacy_text_v2", ""));
    return 0;
}
