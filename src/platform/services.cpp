/*
 * Holds the process's single Services instance, built with empty pointers on first use.
 */
#include "platform/services.h"

namespace platform {

Services& services()
{
    static Services instance;
    return instance;
}

} // namespace platform
