-- Reference and unit tables that the infant program entitlement reads: the
-- fiscal year's cost-of-living amounts, the member districts' base rates and
-- the allocated and operated units of each SELPA member district.

-- One row per fiscal year: the cost-of-living increase amounts added to the
-- base rates, and the proration factor of the entitlement.
CREATE TABLE Param (
    Fiscal_Year                 INTEGER NOT NULL,
    COLASDC                     DOUBLE,
    COLARSP                     DOUBLE,
    COLADIS                     DOUBLE,
    COLAAides                   DOUBLE,
    InfantProrationFactor       DOUBLE,
    PRIMARY KEY (Fiscal_Year)
);
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('Param');

-- One row per member district (or school) and fiscal year, with the county of
-- its SELPA's administrative unit, its region and its base rates and ratios.
-- Aiderate is the prior-year aide rate; SSSR applies to the severe special
-- day classes, NSSSR to the other settings; SSR is shown only.
CREATE TABLE LeaSelpaParams (
    County_Id                   INTEGER NOT NULL,
    School_District_ID          INTEGER NOT NULL,
    Fiscal_Year                 INTEGER NOT NULL,
    School_ID                   INTEGER NOT NULL DEFAULT 0,
    SchoolDistrictName          TEXT(100) COLLATE NOCASE,
    Au_County                   INTEGER,
    SELPA_AUREGION              TEXT(10) COLLATE NOCASE,
    SDCrate                     DOUBLE,
    RSPrate                     DOUBLE,
    DISrate                     DOUBLE,
    Aiderate                    DOUBLE,
    SSR                         DOUBLE,
    NSSSR                       DOUBLE,
    SSSR                        DOUBLE,
    InAllocSDC1                 DOUBLE,
    InAllocSDC2                 DOUBLE,
    InAllocRs                   DOUBLE,
    InAllocDIS                  DOUBLE,
    PRIMARY KEY (County_Id, School_District_ID, Fiscal_Year, School_ID)
);
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('LeaSelpaParams');
