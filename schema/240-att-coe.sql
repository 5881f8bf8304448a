-- The county office attendance screen's table, one row per county office
-- (SCHOOL_ID 0), fiscal year and period: lines A-1 to A-4 and B-1 to B-7 by
-- elementary and high school with their totals, which the calculation fills.
CREATE TABLE AttCoe (
    FISCAL_YEAR                                 INTEGER NOT NULL,
    PERIOD_ID                                   INTEGER NOT NULL,
    COUNTY_ID                                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID                          INTEGER NOT NULL,
    SCHOOL_ID                                   INTEGER NOT NULL DEFAULT 0,
    CountyGroupHomeInstitutionPupilsElementary  DOUBLE,
    CountyGroupHomeInstitutionPupilsHigh        DOUBLE,
    CountyGroupHomeInstitutionPupilsTotal       DOUBLE,
    JuvenileHallsHomesCampsElementary           DOUBLE,
    JuvenileHallsHomesCampsHigh                 DOUBLE,
    JuvenileHallsHomesCampsTotal                DOUBLE,
    ProbationElementary                         DOUBLE,
    ProbationHigh                               DOUBLE,
    ProbationTotal                              DOUBLE,
    TotalADAElementary                          DOUBLE,
    TotalADAHigh                                DOUBLE,
    TotalADA                                    DOUBLE,
    AICFElementary                              DOUBLE,
    AICFHigh                                    DOUBLE,
    AICFTotal                                   DOUBLE,
    HandicappedAdultsElem                       DOUBLE,
    HandicappedAdultsHigh                       DOUBLE,
    HandicappedAdultsTotal                      DOUBLE,
    ADAStudentsFulltimeIndependentStudyElem     DOUBLE,
    ADAStudentsFulltimeIndependentStudyHigh     DOUBLE,
    ADAStudentsFulltimeIndependentStudyTotal    DOUBLE,
    ADANotEligIndependentStudyElem              DOUBLE,
    ADANotEligIndependentStudyHigh              DOUBLE,
    ADANotEligIndependentStudyTotal             DOUBLE,
    CourseBasedIndStudyElem                     DOUBLE,
    CourseBasedIndStudyHigh                     DOUBLE,
    CourseBasedIndStudyTotal                    DOUBLE,
    CourseBasedIndStudyNotEligElem              DOUBLE,
    CourseBasedIndStudyNotEligHigh              DOUBLE,
    CourseBasedIndStudyNotEligTotal             DOUBLE,
    ADAForTransKElem                            DOUBLE,
    ADAForTransKHigh                            DOUBLE,
    ADAForTransKTotal                           DOUBLE,
    CERT_KEY                                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- The adults in correctional facilities screen's table, one row per LEA (a
-- school's rows carry its SCHOOL_ID): line A-1's ADA and the prior-year
-- participation of line A-2, 1 certified, 0 not.
CREATE TABLE AICF (
    FISCAL_YEAR                     INTEGER NOT NULL,
    PERIOD_ID                       INTEGER NOT NULL,
    COUNTY_ID                       INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID              INTEGER NOT NULL,
    SCHOOL_ID                       INTEGER NOT NULL DEFAULT 0,
    AdultsInCorrectionalFacilities  DOUBLE,
    AICFParticipation               INTEGER,
    CERT_KEY                        INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- The county office's adult education ADA, one row per district of
-- residence, with the residence names copied from the LEA directory when the
-- row is created.
CREATE TABLE AeCoe (
    FISCAL_YEAR            INTEGER NOT NULL,
    PERIOD_ID              INTEGER NOT NULL,
    COUNTY_ID              INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID     INTEGER NOT NULL,
    SCHOOL_ID              INTEGER NOT NULL DEFAULT 0,
    RES_COUNTY_ID          INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID INTEGER NOT NULL,
    ResCountyName          TEXT(100) COLLATE NOCASE,
    ResSchoolDistName      TEXT(100) COLLATE NOCASE,
    ADA                    DOUBLE,
    CERT_KEY               INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID,
                 RES_SCHOOL_DISTRICT_ID)
);
