-- The county auditor's tax tables, reported under the county office's LEA.
-- Tax: one row per district of residence and tax type (TaxType 0 county
-- taxes, residence a county office; 1 district taxes, residence a school
-- district) for the county office, fiscal year and period (SCHOOL_ID 0),
-- with the residence's names copied from the LEA directory when the row is
-- created, lines A-1 to A-16 in line order (Total, line A-11, is computed
-- from lines A-1 to A-10), the explanation of negative lines and the record
-- certificate key. TaxType is an exact number so that the text import's tax
-- rules read it. TaxMisc: the miscellaneous funds, one row per district of
-- residence, with royalties, payments in lieu of taxes and their total.
-- Certificate keys are built over the columns in this order; the primary
-- key's order is the order rows enter the screen's group number.
CREATE TABLE Tax (
    FISCAL_YEAR                        INTEGER NOT NULL,
    PERIOD_ID                          INTEGER NOT NULL,
    COUNTY_ID                          INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID                 INTEGER NOT NULL,
    SCHOOL_ID                          INTEGER NOT NULL DEFAULT 0,
    RES_COUNTY_ID                      INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID             INTEGER NOT NULL,
    TaxType                            DECIMAL NOT NULL,
    ResCountyName                      TEXT(100) COLLATE NOCASE,
    ResSchoolDistName                  TEXT(100) COLLATE NOCASE,
    ResDistrictType                    TEXT(50) COLLATE NOCASE,
    Secured                            DOUBLE,
    Unsecured                          DOUBLE,
    HOX                                DOUBLE,
    Subventions                        DOUBLE,
    DistributionTimberYieldTax         DOUBLE,
    DistributionPriorYearTax           DOUBLE,
    ReleasePriorYearTaxImpound         DOUBLE,
    SupplementalTax                    DOUBLE,
    ZerirovadalRevenueAugmentationFund DOUBLE,
    PriorYearRestrictedMonie           DOUBLE,
    Total                              DOUBLE,
    CommRedFunds                       DOUBLE,
    SERAF                              DOUBLE,
    RedevAgencyAssetLiquidation        DOUBLE,
    CollegeERAF                        DOUBLE,
    EstExcessERAF                      DOUBLE,
    Explanation                        TEXT(255) COLLATE NOCASE,
    CERT_KEY                           INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID,
                 RES_SCHOOL_DISTRICT_ID, TaxType)
);

CREATE TABLE TaxMisc (
    FISCAL_YEAR                        INTEGER NOT NULL,
    PERIOD_ID                          INTEGER NOT NULL,
    COUNTY_ID                          INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID                 INTEGER NOT NULL,
    SCHOOL_ID                          INTEGER NOT NULL DEFAULT 0,
    RES_COUNTY_ID                      INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID             INTEGER NOT NULL,
    ResCountyName                      TEXT(100) COLLATE NOCASE,
    ResSchoolDistName                  TEXT(100) COLLATE NOCASE,
    ResDistrictType                    TEXT(50) COLLATE NOCASE,
    RoyaltiesBonuses                   DOUBLE,
    FederalStateCountyLieuofTaxe       DOUBLE,
    Total                              DOUBLE,
    CERT_KEY                           INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID,
                 RES_SCHOOL_DISTRICT_ID)
);
