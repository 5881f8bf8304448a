-- The charter attendance tables that every save or delete of a school's charter
-- status empties for its fiscal year and period. Each holds its row key and
-- CERT_KEY here; the screen of each table inserts its own columns before
-- CERT_KEY, which stays last.

-- The all-charter-district attendance screen (form 41) and its track table
-- are complete in 491-att-cs-acd.sql.

-- The charter attendance screen (form 507) and its track and allocation
-- tables are complete in 490-att-cs.sql.

-- The county office charter attendance screen (form 511): one row per charter
-- school the county office operates, fiscal year and period. Its single-track
-- page copies every box into the column of the box's name, the date and days
-- answers included; the three Yes/No answers (stored -1 for Yes, 0 for No) and
-- SiteType are written by the screen's save.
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

-- The charter basic aid supplement screen (form 50): one row per charter
-- school, fiscal year, period and district of residence. After the key come
-- the district of residence and its names (copied from the LEA directory when
-- the row is created), the fields of the screen's page (lines A-1 to A-10 by
-- grade span TK/K-3, 4-6, 7-8, 9-12 and Total, each second line the
-- classroom-based part of the line before it; the Total columns and lines A-9
-- and A-10 are computed when the screen is saved), then the record
-- certificate key. Certificate keys are built over the columns in this order.
CREATE TABLE CS_BA (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    RES_COUNTY_ID               INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID      INTEGER NOT NULL,
    RES_COUNTY_NAME             TEXT(100) COLLATE NOCASE,
    RES_SCHOOL_DISTRICT_NAME    TEXT(100) COLLATE NOCASE,
    RegularADA_GradesTKTO3              DOUBLE,
    RegularADA_Grades4TO6               DOUBLE,
    RegularADA_Grades7TO8               DOUBLE,
    RegularADA_Grades9TO12              DOUBLE,
    RegularADA_Total                    DOUBLE,
    RegularADA_GradesTKTO3_CB           DOUBLE,
    RegularADA_Grades4TO6_CB            DOUBLE,
    RegularADA_Grades7TO8_CB            DOUBLE,
    RegularADA_Grades9TO12_CB           DOUBLE,
    RegularADA_Total_CB                 DOUBLE,
    ExtYearSpEd_GradesTKTO3             DOUBLE,
    ExtYearSpEd_Grades4TO6              DOUBLE,
    ExtYearSpEd_Grades7TO8              DOUBLE,
    ExtYearSpEd_Grades9TO12             DOUBLE,
    ExtYearSpEd_Total                   DOUBLE,
    ExtYearSpEd_GradesTKTO3_CB          DOUBLE,
    ExtYearSpEd_Grades4TO6_CB           DOUBLE,
    ExtYearSpEd_Grades7TO8_CB           DOUBLE,
    ExtYearSpEd_Grades9TO12_CB          DOUBLE,
    ExtYearSpEd_Total_CB                DOUBLE,
    SpEd_56366_GradesTKTO3              DOUBLE,
    SpEd_56366_Grades4TO6               DOUBLE,
    SpEd_56366_Grades7TO8               DOUBLE,
    SpEd_56366_Grades9TO12              DOUBLE,
    SpEd_56366_Total                    DOUBLE,
    SpEd_56366_GradesTKTO3_CB           DOUBLE,
    SpEd_56366_Grades4TO6_CB            DOUBLE,
    SpEd_56366_Grades7TO8_CB            DOUBLE,
    SpEd_56366_Grades9TO12_CB           DOUBLE,
    SpEd_56366_Total_CB                 DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3       DOUBLE,
    ExtYearSpEd_56366_Grades4TO6        DOUBLE,
    ExtYearSpEd_56366_Grades7TO8        DOUBLE,
    ExtYearSpEd_56366_Grades9TO12       DOUBLE,
    ExtYearSpEd_56366_Total             DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3_CB    DOUBLE,
    ExtYearSpEd_56366_Grades4TO6_CB     DOUBLE,
    ExtYearSpEd_56366_Grades7TO8_CB     DOUBLE,
    ExtYearSpEd_56366_Grades9TO12_CB    DOUBLE,
    ExtYearSpEd_56366_Total_CB          DOUBLE,
    ADATotal_GradesTKTO3                DOUBLE,
    ADATotal_Grades4TO6                 DOUBLE,
    ADATotal_Grades7TO8                 DOUBLE,
    ADATotal_Grades9TO12                DOUBLE,
    ADATotal_Total                      DOUBLE,
    ADATotal_GradesTKTO3_CB             DOUBLE,
    ADATotal_Grades4TO6_CB              DOUBLE,
    ADATotal_Grades7TO8_CB              DOUBLE,
    ADATotal_Grades9TO12_CB             DOUBLE,
    ADATotal_Total_CB                   DOUBLE,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID)
);
