#include "app/SocialMediaUtil.h"

#include "platform/SocialMediaWrapper.h"

void SocialMediaUtil::openGrimnetFacebookPage() { gn::SocialMediaWrapper::openGrimnetFacebookPage(); }
void SocialMediaUtil::openGrimnetTwitterPage() { gn::SocialMediaWrapper::openGrimnetTwitterPage(); }
void SocialMediaUtil::openPrivacyPolicy() { gn::SocialMediaWrapper::openPrivacyPolicy(); }
