#pragma once

#include <QtGlobal>

#ifdef HOST_BUILDING
#define HOST_API Q_DECL_EXPORT
#else
#define HOST_API Q_DECL_IMPORT
#endif
