// The analytics service, which takes named events with a few parameters.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace zelkor {

class Analytics {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Analytics() = default;

    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

// Null when the application has none.
extern Analytics* analytics;

// The device's service, which is `analytics` for as long as it lives. It writes to a log in the data folder.
std::unique_ptr<Analytics> loadAnalytics();

}  // namespace zelkor
