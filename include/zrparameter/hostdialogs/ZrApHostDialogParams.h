/// @file
/// ZrApHostDialogParams.h - the parameter records of the host's hosted dialogs.
///
/// A module opens a hosted dialog by handing the host one of these records.
/// ZrApHostDialogParams is the root; every other class adds nothing but its own
/// run-time class, so that a record can be recognised with cast(). Each record
/// holds one pointer-sized value that only the host interprets: it is copied,
/// never read. Records live on the host heap (ZrHeapOperators), because the host
/// may free them.
///
/// The members are written once, in ZR_AP_HOST_DIALOG_PARAMS_MEMBERS, and the
/// family is stamped out from the list ZR_AP_HOST_DIALOG_PARAMS_FAMILY.
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrHeapOperators.h>
#include <zrparameter/platform/ZrRxObject.h>
#include <zrparameter/platform/ZrWindowsTypes.h>

#include <cstdint>

/// The root of the hosted-dialog parameter records.
///
/// Every record of ZR_AP_HOST_DIALOG_PARAMS_FAMILY derives from it, each with its own
/// run-time class (desc() and isA()) and the members of ZR_AP_HOST_DIALOG_PARAMS_MEMBERS.
/// A record is allocated on the host heap, so that the host may free one it is handed.
class ZR_PARAMETER_API ZrApHostDialogParams : public ZrRxObject, public ZrHeapOperators {
    ZR_RX_DECLARE_MEMBERS(ZrApHostDialogParams);

    /// `object` as a ZrApHostDialogParams when its class is this one or derives
    /// from it; null otherwise, and for a null object.
    static ZrApHostDialogParams* cast(const ZrRxObject* object);

    /// A record whose host value is 0.
    ZrApHostDialogParams();
    /// A record that carries `hostData`, the host's own value.
    explicit ZrApHostDialogParams(std::uintptr_t hostData);
    /// @{
    /// Copies the host value.
    ZrApHostDialogParams(const ZrApHostDialogParams& other);
    ZrApHostDialogParams& operator=(const ZrApHostDialogParams& other);
    /// @}
    /// Releases nothing but the record; deleting it frees the storage on the host heap.
    ~ZrApHostDialogParams() override;

    /// The host value, which only the host interprets.
    std::uintptr_t hostData() const { return mHostData; }

private:
    std::uintptr_t mHostData;
};

/// The members of a derived record C, its default constructor aside. Moves copy:
/// the source keeps its value.
///
/// `cast()` answers `object` as a C when its class is C or derives from it, and null
/// otherwise (and for null); `C(hostData)` carries the host's value; the copy and move
/// forms copy it; the destructor releases nothing but the record.
#define ZR_AP_HOST_DIALOG_PARAMS_MEMBERS(C)                                                        \
    ZR_RX_DECLARE_MEMBERS(C);                                                                      \
    static C* cast(const ZrRxObject* object);                                                      \
    explicit C(std::uintptr_t hostData);                                                           \
    C(const C& other);                                                                             \
    C(C&& other);                                                                                  \
    C& operator=(const C& other);                                                                  \
    C& operator=(C&& other);                                                                       \
    ~C() override

/// Declares the record C, derived from Base, with the members of
/// ZR_AP_HOST_DIALOG_PARAMS_MEMBERS and a default constructor (host value 0).
#define ZR_AP_DECLARE_HOST_DIALOG_PARAMS(C, Base)                                                  \
    class ZR_PARAMETER_API C : public Base {                                                       \
        ZR_AP_HOST_DIALOG_PARAMS_MEMBERS(C);                                                       \
        C();                                                                                       \
    };

/// Every derived record with its direct base, bases first. The template
/// description record is declared on its own below: it also takes a window.
#define ZR_AP_HOST_DIALOG_PARAMS_FAMILY(X)                                                         \
    X(ZrApPartialOpenDialogParamsBase, ZrApHostDialogParams)                                       \
    X(ZrApPartialLoadDialogParams, ZrApPartialOpenDialogParamsBase)                                \
    X(ZrApPartialOpenDialogParams, ZrApPartialOpenDialogParamsBase)                                \
    X(ZrAp3DPrintingDialogParams, ZrApHostDialogParams)                                            \
    X(ZrApAnnoSelectScaleDialogParams, ZrApHostDialogParams)                                       \
    X(ZrApZmxAppDialogParams, ZrApHostDialogParams)                                                \
    X(ZrApBlockPropertyTableDialogParams, ZrApHostDialogParams)                                    \
    X(ZrApBoundaryDialogParams, ZrApHostDialogParams)                                              \
    X(ZrApCloudFolderBrowseDialogParams, ZrApHostDialogParams)                                     \
    X(ZrApColorDialogParams, ZrApHostDialogParams)                                                 \
    X(ZrApCreatePlotProgressDialogParams, ZrApHostDialogParams)                                    \
    X(ZrApDigitalSignatureConcernDialogParams, ZrApHostDialogParams)                               \
    X(ZrApDraggerLDimDialogParams, ZrApHostDialogParams)                                           \
    X(ZrApDwgInitialViewDialogParams, ZrApHostDialogParams)                                        \
    X(ZrApFileSecurityConcernDialogParams, ZrApHostDialogParams)                                   \
    X(ZrApFileSelectDialogParams, ZrApHostDialogParams)                                            \
    X(ZrApFontSelectDialogParams, ZrApHostDialogParams)                                            \
    X(ZrApGetValidBlockNameDialogParams, ZrApHostDialogParams)                                     \
    X(ZrApHatchPatternDialogParams, ZrApHostDialogParams)                                          \
    X(ZrApHatchPatternStyleDialogParams, ZrApHostDialogParams)                                     \
    X(ZrApInfoBalloonDialogParams, ZrApHostDialogParams)                                           \
    X(ZrApLayerPickerDialogParams, ZrApHostDialogParams)                                           \
    X(ZrApLayerPlotStyleDialogParams, ZrApHostDialogParams)                                        \
    X(ZrApLayoutFromTemplateDialogParams, ZrApHostDialogParams)                                    \
    X(ZrApLineWeightDialogParams, ZrApHostDialogParams)                                            \
    X(ZrApLoftSettingsDialogParams, ZrApHostDialogParams)                                          \
    X(ZrApNewDrawingDialogParams, ZrApHostDialogParams)                                            \
    X(ZrApPathAccessRequestDialogParams, ZrApHostDialogParams)                                     \
    X(ZrApPlotStyleDialogParams, ZrApHostDialogParams)                                             \
    X(ZrApProxyInfoDialogParams, ZrApHostDialogParams)                                             \
    X(ZrApReinitDeviceDialogParams, ZrApHostDialogParams)                                          \
    X(ZrApResetSysvarMonitorDialogParams, ZrApHostDialogParams)                                    \
    X(ZrApSaveModifiedDrawingDialogParams, ZrApHostDialogParams)                                   \
    X(ZrApTabbedHostDialogParams, ZrApHostDialogParams)                                            \
    X(ZrApTrueColorDialogParams, ZrApHostDialogParams)                                             \
    X(ZrApUcsIconDialogParams, ZrApHostDialogParams)                                               \
    X(ZrApUcsManDialogParams, ZrApHostDialogParams)

ZR_AP_HOST_DIALOG_PARAMS_FAMILY(ZR_AP_DECLARE_HOST_DIALOG_PARAMS)

/// The record of the template description dialog, the one record that also takes a
/// parent window.
class ZR_PARAMETER_API ZrApTemplateDescDialogParams : public ZrApHostDialogParams {
    ZR_AP_HOST_DIALOG_PARAMS_MEMBERS(ZrApTemplateDescDialogParams);

    /// A record with no parent window.
    ZrApTemplateDescDialogParams();
    /// The parent window is the record's host value.
    explicit ZrApTemplateDescDialogParams(HWND parent);
};
