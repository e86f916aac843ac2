#pragma once

#include "app/Singleton.h"
#include "services/NetworkHandler.h"

#include <string>

// The terms of use and the privacy notice shown by the consent popup: the asset copies until downloaded copies
// are stored in the key-value store; a changed checksum in the remote configuration clears the stored copies.
class GDPRHelper : public NetworkHandler, public Singleton<GDPRHelper> {
public:
    static constexpr const char* kTermsAsset = "gdpr-data/Quarrin_Games_Grimnet_Terms_v2.txt";
    static constexpr const char* kPrivacyAsset = "gdpr-data/Privacy_Notice_Grimnet_v2.txt";
    static constexpr const char* kTermsPath = "gdpr/Quarrin_Games_Grimnet_Terms_v2.txt";
    static constexpr const char* kPrivacyPath = "gdpr/Privacy_Notice_Grimnet_v2.txt";

    explicit GDPRHelper(Singleton<GDPRHelper>::initializer);

    // Downloads both documents when the network is reachable and either stored copy is empty.
    void run();
    // True when either stored copy is empty; otherwise takes both stored copies as the current texts.
    bool shouldUpdatePolicy();

    void onHttpRequestCompleted(engine::Http& client, const engine::HttpReply& response) override;
    // A queued GET of the address; the flag is not used.
    void sendRequest(const char* url, const char* data, std::string tag, bool purgeQueue,
                     engine::HttpMethod method) override;
    void processSuccessRequest(const engine::HttpReply& response);
    void updateTermsAndPrivacyContent(const std::string& tag, const std::string& body);

    std::string getPPString() const { return _privacyText; }
    std::string getTermsString() const { return _termsText; }

    // Tests: the texts read from the assets again.
    void resetForTesting();

private:
    void _readAssets();

    std::string _privacyText;
    std::string _termsText;
};
