-- The foster youth necessary small high school screen's table, one row per
-- county office, fiscal year and period: its foster youth school (the
-- directory row the screen finds for the county) with the school's name,
-- the certificated staff and the high school ADA of three pupil groups with
-- their total (the calculation's sum).
CREATE TABLE FosterYouthNSHS (
    FISCAL_YEAR                         INTEGER NOT NULL,
    PERIOD_ID                           INTEGER NOT NULL,
    COUNTY_ID                           INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID                  INTEGER NOT NULL,
    SCHOOL_ID                           INTEGER NOT NULL,
    SCHOOLNAME                          TEXT(100) COLLATE NOCASE,
    NumberOfFTEEmployees                DOUBLE,
    CountyGroupHomeInstitutionPupils    DOUBLE,
    JuvenileHallsHomesCamps             DOUBLE,
    Probation                           DOUBLE,
    ADATotal                            DOUBLE,
    CERT_KEY                            INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);
