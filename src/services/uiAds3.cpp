/*
 * Keeps `g_ads` set from a `UIAds` object's construction until its destruction.
 */
#include "services/uiAds3.h"

namespace zelkor {

UIAds* g_ads;

UIAds::UIAds() {
    g_ads = this;
}

UIAds::~UIAds() {
    g_ads = nullptr;
}

std::unique_ptr<UIAds> createUIAds() {
    return std::make_unique<UIAds>();
}

}  // namespace zelkor
