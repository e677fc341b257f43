// The one place to ask about video ads. The game shows none, so the answer is always no.
#pragma once

#include <functional>
#include <memory>

namespace zelkor {

class UIAds {
public:
    UIAds();
    UIAds(const UIAds&) = delete;
    UIAds& operator=(const UIAds&) = delete;
    ~UIAds();

    // What would run as an ad ends. No ad is ever shown, so neither is ever set.
    std::function<void()> interstitialCallback;
    std::function<void(bool isCompleted)> rewardedVideoCallback;

    bool canShowIncentive() const { return false; }
    bool showIncentive(const std::function<void(bool isCompleted)>& /*onEnd*/) const { return false; }
    bool canShowInterstitial() const { return false; }
    bool showInterstitial(const std::function<void()>& /*onEnd*/) const { return false; }
    void onResumeApp() const {}
};

// Null until the game scene has made it.
extern UIAds* g_ads;

std::unique_ptr<UIAds> createUIAds();

}  // namespace zelkor
