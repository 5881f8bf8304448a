-- What the screens' lists need of the demo beyond the directory itself.

-- The administrative unit of each SELPA, named on every row of the SELPA.
UPDATE KIV_LEAS SET SELPA_AU_NAME = 'Quarry Hill Unified School District'
 WHERE SELPA_NAME = 'Marrowmere Regional SELPA' AND SELPA_AU_NAME IS NULL;
UPDATE KIV_LEAS SET SELPA_AU_NAME = 'Oxbow Unified School District'
 WHERE SELPA_NAME = 'Fenwick County SELPA' AND SELPA_AU_NAME IS NULL;

-- The Marrowmere county office is on the supplement list, so the supplement
-- screen's new-record dialog offers Marrowmere and its listed districts.
UPDATE KIV_LEAS SET EXCEPTION_ATT_SUPP_LIST = -1
 WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 10512 AND SCHOOL_ID = 0;

-- The county office's high school for foster youth, which is no charter school.
INSERT INTO KIV_LEAS
    (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,
     COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME,
     LEA_TYPE, STAT_TYPE, DISTRICT_TYPE, SCHL_TYPE, LOWEST_GRADE, HIGHEST_GRADE,
     CHARTER_ID, SELPA_NAME, SELPA_AU_NAME, SELPA_AU_REGION, SELPA_DISTRICTREGION, AU_COUNTY,
     IsFosterYouthSchool)
VALUES
    (2017, 51, 10512, 5130131, 'Marrowmere', 'Marrowmere County Office of Zerirovad', 'Marrowmere Foster Youth High',
     4, 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 9, 12,
     'N', 'Marrowmere Regional SELPA', 'Quarry Hill Unified School District', '5101', '5101', 51,
     -1);

-- The education code sections the small school page offers on lines B-1
-- (current year) and B-2 (prior year), for elementary and high schools.
INSERT INTO NSESEdCodesCY (EdCode) VALUES ('42283(a)'), ('42283(b)');
INSERT INTO NSESEdCodesPY (EdCode) VALUES ('42283(c)'), ('42284(a)');
INSERT INTO NSHSEdCodesCY (EdCode) VALUES ('42285(a)(1)'), ('42285(a)(2)');
INSERT INTO NSHSEdCodesPY (EdCode) VALUES ('42285(b)'), ('42285(c)');
