#pragma once

#include "HostExport.h"

#include <QString>

// Column identities
extern HOST_API const QString c_sIdentity_AmountHasTax;
extern HOST_API const QString c_sIdentity_HT_PreTaxAmount;
extern HOST_API const QString c_sIdentity_JS_BidZJFX_SD_FloorArea;
extern HOST_API const QString c_sIdentity_JS_BidZJFX_SS_FloorArea;
extern HOST_API const QString c_sIdentity_JS_HTN_FBFX_SD_Amount;
extern HOST_API const QString c_sIdentity_JS_HTN_QT_SD_Type;
extern HOST_API const QString c_sIdentity_JS_HTN_RCJTC_SS_Amount;
extern HOST_API const QString c_sIdentity_JS_HTN_ZLJE_SD_Amount;
extern HOST_API const QString c_sIdentity_SD_Accounts;
extern HOST_API const QString c_sIdentity_SD_Amount;
extern HOST_API const QString c_sIdentity_SD_AmountHasTax;
extern HOST_API const QString c_sIdentity_SD_BudgetTaxRate;
extern HOST_API const QString c_sIdentity_SD_Content;
extern HOST_API const QString c_sIdentity_SD_CostPerSquareMetre;
extern HOST_API const QString c_sIdentity_SD_HasTaxAmount2;
extern HOST_API const QString c_sIdentity_SD_HasTax_ProAmount;
extern HOST_API const QString c_sIdentity_SD_JSHT_HasTax_ProAmount;
extern HOST_API const QString c_sIdentity_SD_JS_HasTax_ProAmount;
extern HOST_API const QString c_sIdentity_SD_MeasureUnit;
extern HOST_API const QString c_sIdentity_SD_ProjValue;
extern HOST_API const QString c_sIdentity_SD_ResQuantity;
extern HOST_API const QString c_sIdentity_SD_SequenceNo;
extern HOST_API const QString c_sIdentity_SD_ZH_Rate;
extern HOST_API const QString c_sIdentity_SS_Accounts;
extern HOST_API const QString c_sIdentity_SS_Amount;
extern HOST_API const QString c_sIdentity_SS_AmountHasTax;
extern HOST_API const QString c_sIdentity_SS_Content;
extern HOST_API const QString c_sIdentity_SS_CostPerSquareMetre;
extern HOST_API const QString c_sIdentity_SS_HasTaxAmount;
extern HOST_API const QString c_sIdentity_SS_HasTax_ProAmount;
extern HOST_API const QString c_sIdentity_SS_MeasureUnit;
extern HOST_API const QString c_sIdentity_SS_ProjValue;
extern HOST_API const QString c_sIdentity_SS_Rate;
extern HOST_API const QString c_sIdentity_SS_ResQuantity;
extern HOST_API const QString c_sIdentity_SS_SequenceNo;
extern HOST_API const QString c_sIdentity_SS_ZH_Rate;
extern HOST_API const QString c_sIdentity_YS_QD_Bid_ResSum_SS_MarketRate;
extern HOST_API const QString c_sIdentity_YS_QD_ProAmount_SSDB_ProAmount;
extern HOST_API const QString c_sIdentity_YS_QD_QZSP_SD_Gist;
extern HOST_API const QString c_sIdentity_YS_QD_QZSP_SS_Gist;
extern HOST_API const QString c_sIdentity_YS_QD_QZSP_SS_SequenceNo;
extern HOST_API const QString c_sLinkStr;
extern HOST_API const QString cidIsProvisional;
extern HOST_API const QString cidSubLettingItem;

// Captions of title groups
extern HOST_API const QString c_sCaption_HT;
extern HOST_API const QString c_sCaption_SD;
extern HOST_API const QString c_sCaption_SD_JS;
extern HOST_API const QString c_sCaption_SS;
extern HOST_API const QString c_sCaption_SS_JS;

// Captions of columns
extern HOST_API const QString c_sCaption_AmountHasTax;
extern HOST_API const QString c_sCaption_HasTax_ProAmount;
extern HOST_API const QString c_sCaption_JSAmountHasTax;
extern HOST_API const QString c_sCaption_JSHJHasTax;
extern HOST_API const QString c_sCaption_JS_Accounts;
extern HOST_API const QString c_sCaption_SD_Accounts;
extern HOST_API const QString c_sCaption_SD_ResQuantity;
extern HOST_API const QString c_sCaption_SD_Yuan_ProAmount;
extern HOST_API const QString c_sCaption_SS_HasTaxAmount2;
extern HOST_API const QString c_sCaption_SS_Yuan_ProAmount;
extern HOST_API const QString c_sCaption_SS_ZH_Rate;
extern HOST_API const QString c_sCaption_Yuan_ProAmount;
extern HOST_API const QString c_sCidJSHasTaxAmount;

// Fields
extern HOST_API const QString pfnAmount;
extern HOST_API const QString pfnBidCostID;
extern HOST_API const QString pfnBudgetTaxRate;
extern HOST_API const QString pfnCement;
extern HOST_API const QString pfnCode;
extern HOST_API const QString pfnDescription;
extern HOST_API const QString pfnFloorArea;
extern HOST_API const QString pfnHT_ContractHasTaxAmount;
extern HOST_API const QString pfnHasTaxAmount;
extern HOST_API const QString pfnIsCompleteRate;
extern HOST_API const QString pfnIsRealDel;
extern HOST_API const QString pfnJobTplName;
extern HOST_API const QString pfnNormDBID;
extern HOST_API const QString pfnNormItemType;
extern HOST_API const QString pfnResID;
extern HOST_API const QString pfnRowKind;
extern HOST_API const QString pfnTaxAdjust;
extern HOST_API const QString pfnTaxMethod;
extern HOST_API const QString pfnTradeSummaryID;
extern HOST_API const QString pfn_SS_Amount;
extern HOST_API const QString pfn_SS_AmountRCJAdjust;
extern HOST_API const QString pfn_SS_FloorArea;
extern HOST_API const QString pfn_SS_HasTaxAmount;
extern HOST_API const QString pfn_SS_MarketRate;

// Tables
extern HOST_API const QString ptnBidCost;
extern HOST_API const QString ptnBidNode;
extern HOST_API const QString ptnCSXMNormItem;
extern HOST_API const QString ptnFBFXNormItem;
extern HOST_API const QString ptnOption;
extern HOST_API const QString ptnOverallServiceCost;
extern HOST_API const QString ptnProjectProvisionalResDetail;
extern HOST_API const QString ptnProvisionalAmountDetail;
extern HOST_API const QString ptnResource;
extern HOST_API const QString ptnTable;
extern HOST_API const QString ptnVisaAndCompensationSummary;
extern HOST_API const QString ptnrefTableNameHT;
extern HOST_API const QString ptnrefTableNameSD;
extern HOST_API const QString ptnrefTableNameSS;

// Two names for a project's first database
extern HOST_API const QString dbnBusinessDB;
extern HOST_API const QString pdnBusinessDB;

// Stands between a norm item's description and a text that was added to it
extern HOST_API const QString c_NameAdditiveSeparator;
