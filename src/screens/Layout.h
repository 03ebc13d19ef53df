#pragma once

#include <HostGridSetting.h>
#include <HostNames.h>

#include <initializer_list>

/// The host's grid-layout operations, without the arguments that never vary. Each makes one host call, except
/// twoRowTitle. Columns are named by identity.
namespace layout {

/// Where a column's values come from: a row of the n-th table shows the n-th field.
struct Source
{
    QStringList tables;
    QStringList fields;
};

/// The submitted tax-inclusive amount of a summary grid's table.
Source submittedHasTaxAmount(const QString& table);
/// The tax-inclusive amount of a detail grid's submitted and audited lines.
Source detailHasTaxAmount();
/// The same, for a detail grid that shows the contract's line too.
Source contractDetailHasTaxAmount();

using Align = TRVHorzAlignment;

struct TitleGroup
{
    QString caption;
    QString firstColumn;
    QString lastColumn;
};

void addAfter(MBTGridSetting* setting, const QString& column, const QString& anchor, const QString& caption,
              const Source& source, Align alignment);
void rebind(MBTGridSetting* setting, const QString& column, const Source& source);
void remove(MBTGridSetting* setting, const QString& column);
bool contains(MBTGridSetting* setting, const QString& column);
void moveAfter(MBTGridSetting* setting, const QString& column, const QString& anchor);
void show(MBTGridSetting* setting, const QString& column);
void hide(MBTGridSetting* setting, const QString& column);
void setWidth(MBTGridSetting* setting, const QString& column, int width);
void setAlignment(MBTGridSetting* setting, const QString& column, Align alignment);
void setExpression(MBTGridSetting* setting, const QString& column, const QString& table, const QString& expression);

/// Row 0 is the captions' row only while the title has no row of groups above it.
void setCaption(MBTGridSetting* setting, const QString& column, const QString& caption, int titleRow = 0);

/// Takes the host's own row of groups off a two-row title.
void dropGroupRow(MBTGridSetting* setting);
/// Puts a row of groups above a one-row title.
void twoRowTitle(MBTGridSetting* setting, std::initializer_list<TitleGroup> groups);

} // namespace layout
