// ZrParameters.h - every public header of the ZrParameter framework.
#pragma once

#include "platform/KvHostTaskDialog.h"
#include "platform/ZrApDocManager.h"
#include "platform/ZrArray.h"
#include "platform/ZrAssocErrorUtil.h"
#include "platform/ZrDbDatabase.h"
#include "platform/ZrDbEvalVariant.h"
#include "platform/ZrDbObject.h"
#include "platform/ZrEdCommand.h"
#include "platform/ZrErrorStatus.h"
#include "platform/ZrExport.h"
#include "platform/ZrHeapOperators.h"
#include "platform/ZrHost.h"
#include "platform/ZrHostApi.h"
#include "platform/ZrResource.h"
#include "platform/ZrRxDictionary.h"
#include "platform/ZrRxDynamicLinker.h"
#include "platform/ZrRxObject.h"
#include "platform/ZrString.h"
#include "platform/ZrWindowsTypes.h"

#include "model/ZrParameter.h"
#include "model/ZrParameterProperty.h"
#include "model/ZrParameterReactor.h"
#include "model/ZrParameterValueSet.h"
#include "model/ZrReactorList.h"

#include "collections/ZrParameterCollection.h"
#include "collections/ZrParameterFilter.h"
#include "collections/ZrParameterGroupCollection.h"

#include "palette/IZrApParameterManagerESWHost.h"
#include "palette/ZrApParameterManagerESW.h"

#include "manager/ZrParameterManager.h"
#include "manager/ZrParameterManagerReactor.h"
#include "manager/ZrParameterObservers.h"

#include "module/ZrModuleEntry.h"
#include "module/ZrModuleState.h"

#include "editing/ZrApDocLock.h"
#include "editing/ZrParameterUtil.h"
#include "editing/ZrParameterUtilDialogs.h"
#include "editing/ZrPmUndoBracket.h"

#include "hostdialogs/ZrApHostDialog.h"
#include "hostdialogs/ZrApHostDialogParams.h"
