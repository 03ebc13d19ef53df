#include "screens/compare/ProvisionalAmountGrids.h"

#include "rules/ProjectTraits.h"
#include "screens/Layout.h"

namespace {

void setRowNoDisplayExpr(MBTGridSetting* setting)
{
    layout::setExpression(setting, c_sIdentity_SS_SequenceNo, ptnProvisionalAmountDetail, QString::fromUtf8("@RowNo"));
    layout::setAlignment(setting, c_sIdentity_SS_SequenceNo, layout::Align::Centre);
}

void combDefaultTitleCells(MBTGridSetting* setting)
{
    layout::twoRowTitle(setting,
                        {{c_sCaption_SS, c_sIdentity_SS_SequenceNo, c_sIdentity_YS_QD_ProAmount_SSDB_ProAmount},
                         {c_sCaption_SD, c_sIdentity_SD_SequenceNo, c_sIdentity_JS_HTN_ZLJE_SD_Amount}});
}

} // namespace

void RKACompareQelvarYSProvisionalAmountFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
    else
        customizeDefaultGridSetting(setting);
}

void RKACompareQelvarYSProvisionalAmountFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    layout::dropGroupRow(setting);
    addHasTaxColSetting(setting);
    moveHasTaxCol(setting);
    setHasTaxColsVisible(setting);
    combHasTaxTitleCells(setting);
    setHasTaxColsWidth(setting);
}

void RKACompareQelvarYSProvisionalAmountFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::addAfter(setting, c_sIdentity_SS_HasTax_ProAmount, c_sIdentity_SS_MeasureUnit, c_sCaption_HasTax_ProAmount,
                     layout::submittedHasTaxAmount(ptnProvisionalAmountDetail), layout::Align::General);
}

void RKACompareQelvarYSProvisionalAmountFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    layout::moveAfter(setting, c_sIdentity_SD_HasTax_ProAmount, c_sIdentity_JS_HTN_ZLJE_SD_Amount);
}

void RKACompareQelvarYSProvisionalAmountFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    layout::hide(setting, c_sIdentity_YS_QD_ProAmount_SSDB_ProAmount);
    layout::hide(setting, c_sIdentity_JS_HTN_ZLJE_SD_Amount);
    layout::show(setting, c_sIdentity_SD_HasTax_ProAmount);
}

void RKACompareQelvarYSProvisionalAmountFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_SequenceNo, c_sIdentity_SS_HasTax_ProAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_SequenceNo, c_sIdentity_SD_HasTax_ProAmount}});
}

void RKACompareQelvarYSProvisionalAmountFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_HasTax_ProAmount, 120);
    layout::setWidth(setting, c_sIdentity_SD_HasTax_ProAmount, 120);
}

void RKACompareQelvarYSProvisionalAmountFrameExtension::customizeDefaultGridSetting(MBTGridSetting* setting)
{
    layout::dropGroupRow(setting);
    layout::setCaption(setting, c_sIdentity_YS_QD_ProAmount_SSDB_ProAmount, c_sCaption_Yuan_ProAmount);
    layout::setCaption(setting, c_sIdentity_JS_HTN_ZLJE_SD_Amount, c_sCaption_Yuan_ProAmount);
    setRowNoDisplayExpr(setting);
    combDefaultTitleCells(setting);
}

void RKACompareQelvarJSHTNProvisionalAmountFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
    else
        customizeDefaultGridSetting(setting);
}

void RKACompareQelvarJSHTNProvisionalAmountFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    layout::dropGroupRow(setting);
    addHasTaxColSetting(setting);
    moveHasTaxCol(setting);
    setHasTaxColsVisible(setting);
    setRowNoDisplayExpr(setting); // The only full-cost layout that numbers its rows.
    combHasTaxTitleCells(setting);
    setHasTaxColsWidth(setting);
}

void RKACompareQelvarJSHTNProvisionalAmountFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::addAfter(setting, c_sIdentity_SS_HasTax_ProAmount, c_sIdentity_SS_MeasureUnit, c_sCaption_JSAmountHasTax,
                     layout::submittedHasTaxAmount(ptnProvisionalAmountDetail), layout::Align::General);
}

void RKACompareQelvarJSHTNProvisionalAmountFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    layout::moveAfter(setting, c_sIdentity_SD_JS_HasTax_ProAmount, c_sIdentity_SD_MeasureUnit);
}

void RKACompareQelvarJSHTNProvisionalAmountFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    layout::show(setting, c_sIdentity_SD_JS_HasTax_ProAmount);
    layout::hide(setting, c_sIdentity_JS_HTN_ZLJE_SD_Amount);
    layout::hide(setting, c_sIdentity_YS_QD_ProAmount_SSDB_ProAmount);
}

void RKACompareQelvarJSHTNProvisionalAmountFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_SequenceNo, c_sIdentity_SS_HasTax_ProAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_SequenceNo, c_sIdentity_SD_JS_HasTax_ProAmount}});
}

void RKACompareQelvarJSHTNProvisionalAmountFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_HasTax_ProAmount, 120);
    layout::setWidth(setting, c_sIdentity_SD_JS_HasTax_ProAmount, 120);
}

void RKACompareQelvarJSHTNProvisionalAmountFrameExtension::customizeDefaultGridSetting(MBTGridSetting* setting)
{
    layout::dropGroupRow(setting);
    setRowNoDisplayExpr(setting);
    combDefaultTitleCells(setting);
}

void RKACompareQelvarJSHTWProvisionalAmountFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
    else
        customizeDefaultGridSetting(setting);
}

void RKACompareQelvarJSHTWProvisionalAmountFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    layout::dropGroupRow(setting);
    addHasTaxColSetting(setting);
    moveHasTaxCol(setting);
    setHasTaxColsVisible(setting);
    combHasTaxTitleCells(setting);
    setHasTaxColsWidth(setting);
}

void RKACompareQelvarJSHTWProvisionalAmountFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::addAfter(setting, c_sIdentity_SS_HasTax_ProAmount, c_sIdentity_SS_MeasureUnit, c_sCaption_JSAmountHasTax,
                     layout::submittedHasTaxAmount(ptnProvisionalAmountDetail), layout::Align::General);
}

void RKACompareQelvarJSHTWProvisionalAmountFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    layout::moveAfter(setting, c_sIdentity_SD_HasTax_ProAmount, c_sIdentity_SD_MeasureUnit);
}

void RKACompareQelvarJSHTWProvisionalAmountFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    layout::show(setting, c_sIdentity_SD_HasTax_ProAmount);
    layout::hide(setting, c_sIdentity_JS_HTN_ZLJE_SD_Amount);
    layout::hide(setting, c_sIdentity_YS_QD_ProAmount_SSDB_ProAmount);
}

void RKACompareQelvarJSHTWProvisionalAmountFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_SequenceNo, c_sIdentity_SS_HasTax_ProAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_SequenceNo, c_sIdentity_SD_HasTax_ProAmount}});
}

void RKACompareQelvarJSHTWProvisionalAmountFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_HasTax_ProAmount, 120);
    layout::setWidth(setting, c_sIdentity_SD_HasTax_ProAmount, 120);
}

void RKACompareQelvarJSHTWProvisionalAmountFrameExtension::customizeDefaultGridSetting(MBTGridSetting* setting)
{
    layout::dropGroupRow(setting);
    setRowNoDisplayExpr(setting);
    combDefaultTitleCells(setting);
}
