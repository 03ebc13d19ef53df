#include "screens/MasterLookup.h"

namespace {

// The host keeps these two protected, and the extensions that need them share no base class of ours. Pointers to
// members, named through this class, reach them without a cast.
struct Protected : PMXGridFrameExtension
{
    using PMXGridFrameExtension::getMasterRecord;
    using PMXGridFrameExtension::uiService;
};

} // namespace

MBTRecord currentRecordOf(PMXGridFrameExtension& extension, const QString& frameId)
{
    auto* screen = dynamic_cast<IPMXUIService*>((extension.*&Protected::uiService)());
    return (extension.*&Protected::getMasterRecord)(screen, frameId);
}
