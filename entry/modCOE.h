#pragma once

// The entry-screen core: the routines every entry screen shares to move
// values between its boxes and its records, key its records, keep its status
// row and tie the small school and infant funding screens to their neighbours.

#include "entry/CertificateKeys.h"
#include "entry/FieldBinding.h"
#include "entry/FormStatus.h"
#include "entry/InfantFundingCheck.h"
#include "entry/MultiTableGroupKeys.h"
#include "entry/PriorYearCorrection.h"
#include "entry/SchoolList.h"
#include "entry/SmallSchoolSupport.h"
