/*
 * Makes SIBLING_API export when SIBLING_BUILDING is defined, and import otherwise.
 */
#pragma once

#include <QtGlobal>

#ifdef SIBLING_BUILDING
#define SIBLING_API Q_DECL_EXPORT
#else
#define SIBLING_API Q_DECL_IMPORT
#endif
