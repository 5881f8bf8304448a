-- The county office attendance screen's table, one row per county office, with
-- the columns the edit-check rules read (its own rules and the foster youth
-- small high school limits). The screen adds its other columns.
CREATE TABLE AttCoe (
    FISCAL_YEAR                                 INTEGER NOT NULL,
    PERIOD_ID                                   INTEGER NOT NULL,
    COUNTY_ID                                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID                          INTEGER NOT NULL,
    SCHOOL_ID                                   INTEGER NOT NULL DEFAULT 0,
    CountyGroupHomeInstitutionPupilsElementary  DOUBLE,
    CountyGroupHomeInstitutionPupilsHigh        DOUBLE,
    JuvenileHallsHomesCampsElementary           DOUBLE,
    JuvenileHallsHomesCampsHigh                 DOUBLE,
    ProbationElementary                         DOUBLE,
    ProbationHigh                               DOUBLE,
    TotalADAElementary                          DOUBLE,
    TotalADAHigh                                DOUBLE,
    ADAStudentsFulltimeIndependentStudyElem     DOUBLE,
    ADAStudentsFulltimeIndependentStudyHigh     DOUBLE,
    CourseBasedIndStudyElem                     DOUBLE,
    CourseBasedIndStudyHigh                     DOUBLE,
    ADAForTransKElem                            DOUBLE,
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
