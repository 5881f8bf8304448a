-- The provider directories the cost-pool provider dialog lists and adds to,
-- and the tax row sources of the property tax screen's county and district
-- lists. All of them are reference tables: their rows come with the
-- reference-table file; the provider dialog adds user-added rows only.

-- Nonpublic schools. NpsCode is the certification code; the same code may
-- stand under several names, so code and name are the key (the key Get Latest
-- merges the directory's rows by; the provider dialog refuses a pair again). UserAdded is -1 on a row a user added, 0 on the
-- directory's own rows.
CREATE TABLE KivNps (
    NpsCode                     TEXT(20) COLLATE NOCASE,
    NpsName                     TEXT(85) COLLATE NOCASE,
    NpsAddress                  TEXT(30) COLLATE NOCASE,
    NpsCity                     TEXT(20) COLLATE NOCASE,
    NpsState                    TEXT(2) COLLATE NOCASE,
    NpsZip                      TEXT(10) COLLATE NOCASE,
    UserAdded                   BOOLEAN DEFAULT 0,
    PRIMARY KEY (NpsCode, NpsName)
);

-- Nonpublic agencies (no address).
CREATE TABLE KivNpa (
    NpaCode                     TEXT(20) COLLATE NOCASE,
    NpaName                     TEXT(85) COLLATE NOCASE,
    UserAdded                   BOOLEAN DEFAULT 0,
    PRIMARY KEY (NpaCode, NpaName)
);

-- Licensed children's institutions, by state license number.
CREATE TABLE KivLci (
    LciLicenseNumber            TEXT(20) COLLATE NOCASE,
    LciName                     TEXT(85) COLLATE NOCASE,
    LciAddress                  TEXT(30) COLLATE NOCASE,
    LciCity                     TEXT(20) COLLATE NOCASE,
    LciState                    TEXT(2) COLLATE NOCASE,
    LciZip                      TEXT(10) COLLATE NOCASE,
    UserAdded                   BOOLEAN DEFAULT 0,
    PRIMARY KEY (LciLicenseNumber, LciName)
);

-- The county offices whose taxes a county office disburses at P-1 and P-2
-- (taxcoe: county_id the disbursing county, loc_county_id the receiving one)
-- and receives at the Annual period (taxcoe1: loc_county_id the receiving
-- county, county_id the county it receives from), with the county's name.
CREATE TABLE taxcoe (
    county_id                   INTEGER NOT NULL,
    loc_county_id               INTEGER NOT NULL,
    county_name                 TEXT(50) COLLATE NOCASE,
    PRIMARY KEY (county_id, loc_county_id)
);

CREATE TABLE taxcoe1 (
    county_id                   INTEGER NOT NULL,
    loc_county_id               INTEGER NOT NULL,
    county_name                 TEXT(50) COLLATE NOCASE,
    PRIMARY KEY (county_id, loc_county_id)
);

-- The counties whose districts have district taxes in a county (taxsd2), and
-- those districts one by one (taxsd): county_id the district's county,
-- loc_county_id the county the tax is located in.
CREATE TABLE taxsd2 (
    county_id                   INTEGER NOT NULL,
    loc_county_id               INTEGER NOT NULL,
    county_name                 TEXT(50) COLLATE NOCASE,
    PRIMARY KEY (county_id, loc_county_id)
);

CREATE TABLE taxsd (
    county_id                   INTEGER NOT NULL,
    loc_county_id               INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_DISTRICT_NAME        TEXT(100) COLLATE NOCASE,
    PRIMARY KEY (county_id, loc_county_id, SCHOOL_DISTRICT_ID)
);

-- Provider directories and tax row sources are refreshed by Get Latest.
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('KivNps'), ('KivNpa'), ('KivLci'), ('taxcoe'), ('taxcoe1'), ('taxsd2'), ('taxsd');
