#pragma once

#include "HostExport.h"

#include <QStringList>

/// General puts numbers to the right and texts to the left.
enum class TRVHorzAlignment { General = 0, Left = 1, Right = 2, Centre = 3 };

enum class TRVCellSuitType { Plain = 0, Amount = 1 };

class HOST_API TRVColSetting
{
public:
    virtual ~TRVColSetting() = default;
    virtual QString identity() const = 0;
};

class HOST_API TRVCustomGridSetting
{
public:
    virtual ~TRVCustomGridSetting() = default;
    virtual void setFixedEditCols(int count) = 0;
};

/// A grid's columns and title rows. It is changed through PMXBaseGridSettingUtils.
class HOST_API MBTGridSetting : public TRVCustomGridSetting
{};

/// Columns are named by identity, and widths are in points. An operation on an absent column changes nothing.
/// Tables and fields are parallel lists: a row of the n-th table shows the n-th field.
class HOST_API PMXBaseGridSettingUtils
{
public:
    /// The new column stands directly after `anchor`. A width of 0 is the default width.
    static bool addColSetting(MBTGridSetting* setting, const QString& identity, const QString& visible,
                              const QString& caption, const QStringList& tables, const QStringList& fields,
                              const QStringList& editFields, TRVCellSuitType suitType, const QString& anchor, int width,
                              TRVHorzAlignment alignment);
    static bool changeColSetting(MBTGridSetting* setting, const QString& identity, const QStringList& tables,
                                 const QStringList& fields, const QStringList& editFields);
    static void deleteColSetting(MBTGridSetting* setting, const QString& identity);
    static void moveCol(MBTGridSetting* setting, const QString& identity, const QString& anchor);
    static void changeCaption(MBTGridSetting* setting, const QString& identity, const QString& caption, int titleRow,
                              bool refresh);
    static bool setColVisible(MBTGridSetting* setting, const QString& identity, bool visible);
    static void setColWidth(MBTGridSetting* setting, const QString& identity, int width);
    static void setColDisplayExpr(MBTGridSetting* setting, const QString& identity, const QString& table,
                                  const QString& expression);
    static void setHorzAlignment(MBTGridSetting* setting, const QString& identity, TRVHorzAlignment alignment);
    /// -1 when the column is absent.
    static int indexOfCol(MBTGridSetting* setting, const QString& identity);

    static void deleteTitleRow(MBTGridSetting* setting, int titleRow);
    static void addOneTitleRow(MBTGridSetting* setting, int titleRow);
    /// Merges the top title cells from `first` to `last` under one caption.
    static void combTitleCellHorizontal(MBTGridSetting* setting, const QString& caption, const QString& first,
                                        const QString& last);
    /// Lets each caption that has nothing above it fill the height of the title.
    static void combTitleCellVertical(MBTGridSetting* setting);
};
