-- The charter attendance tables that every save or delete of a school's charter
-- status empties for its fiscal year and period. Each holds its row key and
-- CERT_KEY here; the screen of each table inserts its own columns before
-- CERT_KEY, which stays last.

-- The all-charter-district attendance screen (form 41) and its track table
-- are complete in 491-att-cs-acd.sql.

-- The charter attendance screen (form 507) and its track and allocation
-- tables are complete in 490-att-cs.sql.

-- The county office charter attendance screen (form 511): one row per
-- charter school the county office operates, fiscal year and period. Its
-- single-track page copies every box into the column of the box's name, the
-- date and days answers included; the three Yes/No answers (stored 1 and 0)
-- and SiteType are written by the screen's save.
CREATE TABLE AttCoeCs (
    FISCAL_YEAR                                 INTEGER NOT NULL,
    PERIOD_ID                                   INTEGER NOT NULL,
    COUNTY_ID                                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID                          INTEGER NOT NULL,
    SCHOOL_ID                                   INTEGER NOT NULL,
    CeaseOperationYN                            BOOLEAN,
    FirstYearOfOperationYN                      BOOLEAN,
    ismulti                                     BOOLEAN,
    SiteType                                    TEXT(20) COLLATE NOCASE,
    NumberOfSchDayST                            DOUBLE,
    InstructionCommenceDate                     TEXT(10) COLLATE NOCASE,
    CountyGroupHomeInstitutionPupilsElementary  DOUBLE,
    CountyGroupHomeInstitutionPupilsHigh        DOUBLE,
    CountyGroupHomeInstitutionPupilsTotal       DOUBLE,
    CountyGroupHomeInstitutionPupilsElementary_CB DOUBLE,
    CountyGroupHomeInstitutionPupilsHigh_CB     DOUBLE,
    CountyGroupHomeInstitutionPupilsTotal_CB    DOUBLE,
    JuvenileHallsHomesCampsElementary           DOUBLE,
    JuvenileHallsHomesCampsHigh                 DOUBLE,
    JuvenileHallsHomesCampsTotal                DOUBLE,
    JuvenileHallsHomesCampsElementary_CB        DOUBLE,
    JuvenileHallsHomesCampsHigh_CB              DOUBLE,
    JuvenileHallsHomesCampsTotal_CB             DOUBLE,
    ProbationElementary                         DOUBLE,
    ProbationHigh                               DOUBLE,
    ProbationTotal                              DOUBLE,
    ProbationElementary_CB                      DOUBLE,
    ProbationHigh_CB                            DOUBLE,
    ProbationTotal_CB                           DOUBLE,
    TotalADAElementary                          DOUBLE,
    TotalADAHigh                                DOUBLE,
    TotalADA                                    DOUBLE,
    TotalADAElementary_CB                       DOUBLE,
    TotalADAHigh_CB                             DOUBLE,
    TotalADA_CB                                 DOUBLE,
    TotalADAElementary_NCB                      DOUBLE,
    TotalADAHigh_NCB                            DOUBLE,
    TotalADA_NCB                                DOUBLE,
    ADAForTransKElem                            DOUBLE,
    ADAForTransKHigh                            DOUBLE,
    ADAForTransKTotal                           DOUBLE,
    NCBAdaElem                                  DOUBLE,
    NCBAdaHigh                                  DOUBLE,
    NCBAdaTotal                                 DOUBLE,
    CourseBasedIndStudyElem                     DOUBLE,
    CourseBasedIndStudyHigh                     DOUBLE,
    CourseBasedIndStudyTotal                    DOUBLE,
    CourseBasedIndStudyNotEligElem              DOUBLE,
    CourseBasedIndStudyNotEligHigh              DOUBLE,
    CourseBasedIndStudyNotEligTotal             DOUBLE,
    CERT_KEY                                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- Its track rows, TrackNumber 1 to 5 for "Track A" to "Track E". The county
-- school tuition fund columns are the calculation's; the screen has no box
-- for them and leaves them Null.
CREATE TABLE AttCoeCsTrack (
    FISCAL_YEAR                                 INTEGER NOT NULL,
    PERIOD_ID                                   INTEGER NOT NULL,
    COUNTY_ID                                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID                          INTEGER NOT NULL,
    SCHOOL_ID                                   INTEGER NOT NULL,
    TrackNumber                                 INTEGER NOT NULL,
    NumberOfSchDayMT                            DOUBLE,
    CtyGrpHomeE                                 DOUBLE,
    CtyGrpHomeH                                 DOUBLE,
    CtyGrpHomeT                                 DOUBLE,
    ClassCtyGrpHomeE                            DOUBLE,
    ClassCtyGrpHomeH                            DOUBLE,
    ClassCtyGrpHomeT                            DOUBLE,
    JuvHallsHomesE                              DOUBLE,
    JuvHallsHomesH                              DOUBLE,
    JuvHallsHomesT                              DOUBLE,
    ClassJuvHallsHomesE                         DOUBLE,
    ClassJuvHallsHomesH                         DOUBLE,
    ClassJuvHallsHomesT                         DOUBLE,
    CommSchlProbationE                          DOUBLE,
    CommSchlProbationH                          DOUBLE,
    CommSchlProbationT                          DOUBLE,
    ClassCommSchlProbationE                     DOUBLE,
    ClassCommSchlProbationH                     DOUBLE,
    ClassCommSchlProbationT                     DOUBLE,
    CtySchlTutFundE                             DOUBLE,
    CtySchlTutFundH                             DOUBLE,
    CtySchlTutFundT                             DOUBLE,
    ClassCtySchlTutFundE                        DOUBLE,
    ClassCtySchlTutFundH                        DOUBLE,
    ClassCtySchlTutFundT                        DOUBLE,
    CERT_KEY                                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber)
);

-- The charter funded ADA screen (form 512), its track rows and its allocation
-- rows are complete in 495-att-cs-fund-ada.sql.

-- The charter basic aid supplement screen (form 50), by district of residence.
CREATE TABLE CS_BA (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    RES_COUNTY_ID               INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID      INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID)
);
