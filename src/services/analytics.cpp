#include "services/analytics.h"

namespace zelkor {

Analytics* analytics;

}  // namespace zelkor
