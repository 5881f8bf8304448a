-- A small, invented LEA directory for fiscal year 2017: two counties, each
-- with its county office, districts of every grade span, a SELPA, charter
-- schools and other schools, plus one ROC/P. County offices carry district
-- codes beginning with 10, as the tax screen and the district lists expect.
-- Every flag not set below keeps its default, 0.

INSERT INTO KIV_LEAS
    (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,
     COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME,
     LEA_TYPE, STAT_TYPE, DISTRICT_TYPE, SCHL_TYPE, LOWEST_GRADE, HIGHEST_GRADE,
     CHARTER_ID, CHARTER_TYPE, charter_no, CharterFundingType,
     SELPA_NAME, SELPA_AU_REGION, SELPA_DISTRICTREGION, AU_COUNTY, Rocp)
VALUES
    -- County 51, Marrowmere
    (2017, 51, 10512, 0, 'Marrowmere', 'Marrowmere County Office of Zerirovad', NULL,
     2, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, 69510),
    (2017, 51, 61010, 0, 'Marrowmere', 'Alder Creek Elementary School District', NULL,
     3, 'OPEN', 'ELEMENTARY', NULL, 0, 8, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, 69510),
    (2017, 51, 61020, 0, 'Marrowmere', 'Brightwater Elementary School District', NULL,
     3, 'OPEN', 'ELEMENTARY', NULL, 0, 6, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61030, 0, 'Marrowmere', 'Marrowmere Joint Union High School District', NULL,
     3, 'OPEN', 'HIGH', NULL, 9, 12, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, 69510),
    (2017, 51, 61040, 0, 'Marrowmere', 'Quarry Hill Unified School District', NULL,
     3, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, 69510),
    (2017, 51, 61050, 0, 'Marrowmere', 'Saltmarsh Unified School District', NULL,
     3, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    -- A district that no longer reports: never listed.
    (2017, 51, 61060, 0, 'Marrowmere', 'Old Mill Elementary School District', NULL,
     3, 'CLOSED', 'ELEMENTARY', NULL, 0, 8, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, 51, NULL),
    -- The SELPA, administered by Quarry Hill Unified.
    (2017, 51, 61040, 5199001, 'Marrowmere', 'Marrowmere Regional SELPA', NULL,
     5, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 69510, 0, 'Marrowmere', 'Marrowmere Regional Occupational Program', NULL,
     6, 'OPEN', NULL, NULL, 9, 12, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, 51, 69510),
    -- Charter schools, one of each kind the screens test.
    (2017, 51, 10512, 5130021, 'Marrowmere', 'Marrowmere County Office of Zerirovad', 'Marrowmere Community Charter',
     4, 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 6, 12, 'Y', 1, '0801', 'Direct funded',
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61040, 5130031, 'Marrowmere', 'Quarry Hill Unified School District', 'Quarry Hill Discovery Charter',
     4, 'OPEN', 'UNIFIED', 'ELEMENTARY', 0, 8, 'Y', 4, '0802', 'Direct funded',
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61010, 5130041, 'Marrowmere', 'Alder Creek Elementary School District', 'Alder Creek Arts Charter',
     4, 'OPEN', 'ELEMENTARY', 'ELEMENTARY', 0, 8, 'Y', 5, '0803', 'Locally funded',
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61030, 5130051, 'Marrowmere', 'Marrowmere Joint Union High School District', 'Harbor Light Charter High',
     4, 'OPEN', 'HIGH', 'HIGH SCHOOL', 9, 12, 'Y', 7, '0804', 'Direct funded',
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61050, 5130061, 'Marrowmere', 'Saltmarsh Unified School District', 'Saltmarsh Charter Academy',
     4, 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 0, 12, 'Y', 6, '0805', 'Direct funded',
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61020, 5130071, 'Marrowmere', 'Brightwater Elementary School District', 'Brightwater Community Charter',
     4, 'OPEN', 'ELEMENTARY', 'ELEMENTARY', 0, 6, 'Y', 4, '0806', 'Locally funded',
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    -- Schools that are not charter schools.
    (2017, 51, 61010, 5130101, 'Marrowmere', 'Alder Creek Elementary School District', 'Pinecrest Elementary',
     4, 'OPEN', 'ELEMENTARY', 'ELEMENTARY', 0, 8, 'N', NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61030, 5130111, 'Marrowmere', 'Marrowmere Joint Union High School District', 'Ridgeway Continuation High',
     4, 'OPEN', 'HIGH', 'CONTINUATION', 9, 12, 'N', NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 51, 61040, 5130121, 'Marrowmere', 'Quarry Hill Unified School District', 'Summit Ridge High',
     4, 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 9, 12, 'N', NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),

    -- County 52, Fenwick
    (2017, 52, 10520, 0, 'Fenwick', 'Fenwick County Office of Zerirovad', NULL,
     2, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    (2017, 52, 62010, 0, 'Fenwick', 'Fenwick Elementary School District', NULL,
     3, 'OPEN', 'ELEMENTARY', NULL, 0, 8, NULL, NULL, NULL, NULL,
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    (2017, 52, 62020, 0, 'Fenwick', 'Fenwick Union High School District', NULL,
     3, 'OPEN', 'HIGH', NULL, 9, 12, NULL, NULL, NULL, NULL,
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    (2017, 52, 62030, 0, 'Fenwick', 'Oxbow Unified School District', NULL,
     3, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    -- A district of county 52 that belongs to the SELPA of county 51, and whose
    -- grade span is not recorded (read as 0 to 12).
    (2017, 52, 62040, 0, 'Fenwick', 'Lantern Valley Elementary School District', NULL,
     3, 'OPEN', 'ELEMENTARY', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, NULL),
    (2017, 52, 62030, 5299001, 'Fenwick', 'Fenwick County SELPA', NULL,
     5, 'OPEN', 'UNIFIED', NULL, 0, 12, NULL, NULL, NULL, NULL,
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    (2017, 52, 10520, 5230021, 'Fenwick', 'Fenwick County Office of Zerirovad', 'Fenwick County Community Charter',
     4, 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 7, 12, 'Y', 1, '0901', 'Direct funded',
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    (2017, 52, 62030, 5230011, 'Fenwick', 'Oxbow Unified School District', 'Oxbow Charter Academy',
     4, 'OPEN', 'UNIFIED', 'ELEMENTARY', 0, 8, 'Y', 4, '0902', 'Direct funded',
     'Fenwick County SELPA', '5201', '5201', 52, NULL),
    (2017, 52, 62020, 5230101, 'Fenwick', 'Fenwick Union High School District', 'Cedar Flat High',
     4, 'OPEN', 'HIGH', 'HIGH SCHOOL', 9, 12, 'N', NULL, NULL, NULL,
     'Fenwick County SELPA', '5201', '5201', 52, NULL),

    -- The row of the year before, so that lookups which forget the fiscal year
    -- show up twice.
    (2016, 51, 61010, 0, 'Marrowmere', 'Alder Creek Elementary School District', NULL,
     3, 'OPEN', 'ELEMENTARY', NULL, 0, 8, NULL, NULL, NULL, NULL,
     'Marrowmere Regional SELPA', '5101', '5101', 51, 69510);

-- The ROC/P's own kind and size.
UPDATE KIV_LEAS SET Rocp_Type = 1, Rocp_Small = 1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 69510 AND SCHOOL_ID = 0;

-- County offices.
UPDATE KIV_LEAS SET AICFParticipant = -1, FosterYouthParticipant = -1, selpaTax = -1,
       selpaada = -1, ApprenticeProgram = -1, ROCPParticipation = -1,
       AdultEdParticipation = -1, TaxDistrictSupplement = -1, AllocationProgram = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 10512 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET selpaTax = -1, AllocationProgram = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 52 AND SCHOOL_DISTRICT_ID = 10520 AND SCHOOL_ID = 0;

-- Districts.
UPDATE KIV_LEAS SET SMALL_DISTRICT = -1, EXCEPTION_SD_2501 = -1, EXCEPTION_ATT_SUPP_LIST = -1,
       ROCPParticipation = -1, AdultEdCOEParticipation = -1, AllocationProgram = -1
 WHERE FISCAL_YEAR IN (2016, 2017) AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET IS_BASIC_AID = -1, is_basic_aid_CHOICE = 2, is_basic_aid_OE = -1,
       EXCEPTION_ATT_SUPP = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61020 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET EXCEPTION_COURTORDER = -1, EXCEPTION_ATT_SUPP_LIST = -1, AICFParticipant = -1,
       AdultEdParticipation = -1, ROCPParticipation = -1, AllocationProgram = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61030 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET EXCEPTION_ATT_SUPP_LIST = -1, EXCEPTION_COURTORDER = -1, TaxDistrictSupplement = -1,
       AllocationProgram = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET AllCharterDistrict = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61050 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET MigrantPopulation = -1, AdultEdCOEParticipation = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 52 AND SCHOOL_DISTRICT_ID = 62010 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET AICFParticipant = -1, EXCEPTION_ATT_SUPP = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 52 AND SCHOOL_DISTRICT_ID = 62030 AND SCHOOL_ID = 0;
UPDATE KIV_LEAS SET SMALL_DISTRICT = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 52 AND SCHOOL_DISTRICT_ID = 62040 AND SCHOOL_ID = 0;

-- SELPAs.
UPDATE KIV_LEAS SET NSSelpa = -1, InfantProgram = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 5199001;
UPDATE KIV_LEAS SET InfantProgram = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 52 AND SCHOOL_DISTRICT_ID = 62030 AND SCHOOL_ID = 5299001;

-- Charter schools: their own district is the one they may not name as a
-- district of residence; Brightwater's basic aid supplement is entered by
-- its district.
UPDATE KIV_LEAS SET DeniedLEA = SCHOOL_DISTRICT_ID
 WHERE FISCAL_YEAR = 2017 AND LEA_TYPE = 4 AND CHARTER_ID = 'Y';
UPDATE KIV_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61020 AND SCHOOL_ID = 5130071;

-- Necessary small schools.
UPDATE KIV_LEAS SET IsNSS = -1, NssSchoolType = 'ELEMENTARY'
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 5130101;
UPDATE KIV_LEAS SET IsNSS = -1, NssSchoolType = 'HIGH SCHOOL'
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 5130121;
UPDATE KIV_LEAS SET IsNSS = -1, NssSchoolType = 'HIGH SCHOOL'
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 52 AND SCHOOL_DISTRICT_ID = 62020 AND SCHOOL_ID = 5230101;
