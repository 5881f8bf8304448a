-- The summary views the per-program summary reports read. Each joins the
-- LEA directory on the row's own fiscal year, so an LEA with directory rows of
-- several years shows its data once.
--
-- ATT_SD_Summary: the district attendance screen's rows, one per district,
-- with the summary's value columns: "ELEM_" the grades TK to 8, "HIGH_" the
-- grades 9 to 12, the bare stem the line's total. The screen keeps its regular
-- ADA by grade span (TK-3, 4-6, 7-8, 9-12); lines the screen does not have are
-- NULL.
CREATE VIEW ATT_SD_Summary AS
SELECT
    k.COUNTY_ID AS county_id,
    k.COUNTY_NAME AS county_name,
    k.SCHOOL_DISTRICT_ID AS school_district_id,
    k.SCHOOL_DISTRICT_NAME AS school_district_name,
    a.FISCAL_YEAR AS fiscal_year,
    a.PERIOD_ID AS period_id,
    a.RegularADA_GradesTKTO3 AS ELEM_REGSCHL_GRADE1TO3,
    0 AS HIGH_REGSCHL_GRADE1TO3,
    a.RegularADA_GradesTKTO3 AS REGSCHL_GRADE1TO3,
    a.RegularADA_Grades4TO6 AS ELEM_REGSCHL_GRADE4TO6,
    0 AS HIGH_REGSCHL_GRADE4TO6,
    a.RegularADA_Grades4TO6 AS REGSCHL_GRADE4TO6,
    a.RegularADA_Grades7TO8 AS ELEM_REGSCHL_GRADE7TO8,
    0 AS HIGH_REGSCHL_GRADE7TO8,
    a.RegularADA_Grades7TO8 AS REGSCHL_GRADE7TO8,
    0 AS ELEM_REGSCHL_GRADE9TO12,
    a.RegularADA_Grades9TO12 AS HIGH_REGSCHL_GRADE9TO12,
    a.RegularADA_Grades9TO12 AS REGSCHL_GRADE9TO12,
    a.ADA_Continuation_GradesTKTO3 + a.ADA_Continuation_Grades4TO6 + a.ADA_Continuation_Grades7TO8 AS ELEM_REGSCHL_CONT,
    a.ADA_Continuation_Grades9TO12 AS HIGH_REGSCHL_CONT,
    a.ADA_Continuation_Total AS REGSCHL_CONT,
    a.ADA_Opportunity_GradesTKTO3 + a.ADA_Opportunity_Grades4TO6 + a.ADA_Opportunity_Grades7TO8 AS ELEM_REGSCHL_OPP,
    a.ADA_Opportunity_Grades9TO12 AS HIGH_REGSCHL_OPP,
    a.ADA_Opportunity_Total AS REGSCHL_OPP,
    a.SpEd_56366_GradesTKTO3 + a.SpEd_56366_Grades4TO6 + a.SpEd_56366_Grades7TO8 AS ELEM_SP_EDU_NONPUB_56366,
    a.SpEd_56366_Grades9TO12 AS HIGH_SP_EDU_NONPUB_56366,
    a.SpEd_56366_Total AS SP_EDU_NONPUB_56366,
    a.CommDaySchool_GradesTKTO3 + a.CommDaySchool_Grades4TO6 + a.CommDaySchool_Grades7TO8 AS ELEM_COMM_DAYSCHL_Other,
    a.CommDaySchool_Grades9TO12 AS HIGH_COMM_DAYSCHL_Other,
    a.CommDaySchool_Total AS COMM_DAYSCHL_Other,
    a.ExtYearSpEd_GradesTKTO3 + a.ExtYearSpEd_Grades4TO6 + a.ExtYearSpEd_Grades7TO8 AS ELEM_EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_Grades9TO12 AS HIGH_EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_Total AS EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_56366_GradesTKTO3 + a.ExtYearSpEd_56366_Grades4TO6 + a.ExtYearSpEd_56366_Grades7TO8 AS ELEM_EXT_YEAR_NONPUB_56366,
    a.ExtYearSpEd_56366_Grades9TO12 AS HIGH_EXT_YEAR_NONPUB_56366,
    a.ExtYearSpEd_56366_Total AS EXT_YEAR_NONPUB_56366,
    a.ADATotal_GradesTKTO3 + a.ADATotal_Grades4TO6 + a.ADATotal_Grades7TO8 AS ELEM_ADA_TOT,
    a.ADATotal_Grades9TO12 AS HIGH_ADA_TOT,
    a.ADATotal_Total AS ADA_TOT,
    a.ADA_IndStudy_GradesTKTO3 + a.ADA_IndStudy_Grades4TO6 + a.ADA_IndStudy_Grades7TO8 AS ELEM_ADA_IND_STUDY,
    a.ADA_IndStudy_Grades9TO12 AS HIGH_ADA_IND_STUDY,
    a.ADA_IndStudy_Total AS ADA_IND_STUDY,
    a.ADA_NEIndStudy_GradesTKTO3 + a.ADA_NEIndStudy_Grades4TO6 + a.ADA_NEIndStudy_Grades7TO8 AS ELEM_ADA_NE_IND_STUDY,
    a.ADA_NEIndStudy_Grades9TO12 AS HIGH_ADA_NE_IND_STUDY,
    a.ADA_NEIndStudy_Total AS ADA_NE_IND_STUDY,
    NULL AS ELEM_REGSCHL_KINDER,
    NULL AS HIGH_REGSCHL_KINDER,
    NULL AS REGSCHL_KINDER,
    NULL AS ELEM_REGSCHL_HOME,
    NULL AS HIGH_REGSCHL_HOME,
    NULL AS REGSCHL_HOME,
    NULL AS ELEM_SP_EDU_SP_DAY_CLASS,
    NULL AS HIGH_SP_EDU_SP_DAY_CLASS,
    NULL AS SP_EDU_SP_DAY_CLASS,
    NULL AS ELEM_SP_EDU_NONPUB_56836,
    NULL AS HIGH_SP_EDU_NONPUB_56836,
    NULL AS SP_EDU_NONPUB_56836,
    NULL AS ELEM_COMM_DAYSCHL_MandExp,
    NULL AS HIGH_COMM_DAYSCHL_MandExp,
    NULL AS COMM_DAYSCHL_MandExp,
    NULL AS ELEM_EXT_YEAR_NONPUB_56836,
    NULL AS HIGH_EXT_YEAR_NONPUB_56836,
    NULL AS EXT_YEAR_NONPUB_56836,
    NULL AS ELEM_ADULT_EDU_CORRECTIONAL,
    NULL AS HIGH_ADULT_EDU_CORRECTIONAL,
    NULL AS ADULT_EDU_CORRECTIONAL,
    a.ADA_TransK_GradesTKTO3 + a.ADA_TransK_Grades4TO6 + a.ADA_TransK_Grades7TO8 AS ADAForTransKElementary,
    a.ADA_TransK_Grades9TO12 AS ADAForTransKHigh,
    a.ADA_TransK_Total AS ADAForTransK
FROM ATT_SD a
INNER JOIN KIV_LEAS k
    ON k.FISCAL_YEAR = a.FISCAL_YEAR AND k.COUNTY_ID = a.COUNTY_ID
    AND k.SCHOOL_DISTRICT_ID = a.SCHOOL_DISTRICT_ID AND k.SCHOOL_ID = 0
WHERE a.SCHOOL_ID = 0;

-- ATT_SD_BS_Summary, ATT_SD_BAOE_Summary, ATT_SD_SUPP_Summary: the rows of
-- the three screens kept per district of residence, one per district and
-- district of residence, with the value columns of ATT_SD_Summary. Lines
-- the screen keeps without a grade split (continuation, opportunity
-- classes) have their total only; lines the screen does not have are NULL.
CREATE VIEW ATT_SD_BS_Summary AS
SELECT
    k.COUNTY_ID AS county_id,
    k.COUNTY_NAME AS county_name,
    k.SCHOOL_DISTRICT_ID AS school_district_id,
    k.SCHOOL_DISTRICT_NAME AS school_district_name,
    a.RES_COUNTY_ID AS res_county_id,
    a.RES_COUNTY_NAME AS res_county_name,
    a.RES_SCHOOL_DISTRICT_ID AS res_school_district_id,
    a.RES_SCHOOL_DISTRICT_NAME AS res_school_district_name,
    a.FISCAL_YEAR AS fiscal_year,
    a.PERIOD_ID AS period_id,
    NULL AS ELEM_REGSCHL_KINDER,
    NULL AS HIGH_REGSCHL_KINDER,
    NULL AS REGSCHL_KINDER,
    a.RegularADA_GradesTKTO3 AS ELEM_REGSCHL_GRADE1TO3,
    0 AS HIGH_REGSCHL_GRADE1TO3,
    a.RegularADA_GradesTKTO3 AS REGSCHL_GRADE1TO3,
    a.RegularADA_Grades4TO6 AS ELEM_REGSCHL_GRADE4TO6,
    0 AS HIGH_REGSCHL_GRADE4TO6,
    a.RegularADA_Grades4TO6 AS REGSCHL_GRADE4TO6,
    a.RegularADA_Grades7TO8 AS ELEM_REGSCHL_GRADE7TO8,
    0 AS HIGH_REGSCHL_GRADE7TO8,
    a.RegularADA_Grades7TO8 AS REGSCHL_GRADE7TO8,
    0 AS ELEM_REGSCHL_GRADE9TO12,
    a.RegularADA_Grades9TO12 AS HIGH_REGSCHL_GRADE9TO12,
    a.RegularADA_Grades9TO12 AS REGSCHL_GRADE9TO12,
    NULL AS ELEM_REGSCHL_CONT,
    NULL AS HIGH_REGSCHL_CONT,
    a.ADA_Continuation AS REGSCHL_CONT,
    NULL AS ELEM_REGSCHL_OPP,
    NULL AS HIGH_REGSCHL_OPP,
    a.ADA_Opportunity AS REGSCHL_OPP,
    NULL AS ELEM_REGSCHL_HOME,
    NULL AS HIGH_REGSCHL_HOME,
    NULL AS REGSCHL_HOME,
    NULL AS ELEM_SP_EDU_SP_DAY_CLASS,
    NULL AS HIGH_SP_EDU_SP_DAY_CLASS,
    NULL AS SP_EDU_SP_DAY_CLASS,
    a.SpEd_56366_GradesTKTO3 + a.SpEd_56366_Grades4TO6 + a.SpEd_56366_Grades7TO8 AS ELEM_SP_EDU_NONPUB_56366,
    a.SpEd_56366_Grades9TO12 AS HIGH_SP_EDU_NONPUB_56366,
    a.SpEd_56366_Total AS SP_EDU_NONPUB_56366,
    NULL AS ELEM_SP_EDU_NONPUB_56836,
    NULL AS HIGH_SP_EDU_NONPUB_56836,
    NULL AS SP_EDU_NONPUB_56836,
    NULL AS ELEM_SP_EDU_COMM_MandExp,
    NULL AS HIGH_SP_EDU_COMM_MandExp,
    NULL AS SP_EDU_COMM_MandExp,
    a.CommDaySchool_GradesTKTO3 + a.CommDaySchool_Grades4TO6 + a.CommDaySchool_Grades7TO8 AS ELEM_SP_EDU_COMM_Other,
    a.CommDaySchool_Grades9TO12 AS HIGH_SP_EDU_COMM_Other,
    a.CommDaySchool_Total AS SP_EDU_COMM_Other,
    a.ExtYearSpEd_GradesTKTO3 + a.ExtYearSpEd_Grades4TO6 + a.ExtYearSpEd_Grades7TO8 AS ELEM_EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_Grades9TO12 AS HIGH_EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_Total AS EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_56366_GradesTKTO3 + a.ExtYearSpEd_56366_Grades4TO6 + a.ExtYearSpEd_56366_Grades7TO8 AS ELEM_EXT_YEAR_NONPUB_56366,
    a.ExtYearSpEd_56366_Grades9TO12 AS HIGH_EXT_YEAR_NONPUB_56366,
    a.ExtYearSpEd_56366_Total AS EXT_YEAR_NONPUB_56366,
    NULL AS ELEM_EXT_YEAR_NONPUB_56836,
    NULL AS HIGH_EXT_YEAR_NONPUB_56836,
    NULL AS EXT_YEAR_NONPUB_56836,
    a.ADATotal_GradesTKTO3 + a.ADATotal_Grades4TO6 + a.ADATotal_Grades7TO8 AS ELEM_ADA_TOT,
    a.ADATotal_Grades9TO12 AS HIGH_ADA_TOT,
    a.ADATotal_Total AS ADA_TOT,
    a.ELEM_ADULT_EDU_CORRECTIONAL AS ELEM_ADULT_EDU_CORRECTIONAL,
    a.HIGH_ADULT_EDU_CORRECTIONAL AS HIGH_ADULT_EDU_CORRECTIONAL,
    ifnull(a.ELEM_ADULT_EDU_CORRECTIONAL, 0) + ifnull(a.HIGH_ADULT_EDU_CORRECTIONAL, 0) AS ADULT_EDU_CORRECTIONAL,
    a.ADAForTransKElementary AS ADAForTransKElementary,
    a.ADAForTransKHigh AS ADAForTransKHigh,
    a.ADA_TransK AS ADAForTransK
FROM ATT_SD_BS a
INNER JOIN KIV_LEAS k
    ON k.FISCAL_YEAR = a.FISCAL_YEAR AND k.COUNTY_ID = a.COUNTY_ID
    AND k.SCHOOL_DISTRICT_ID = a.SCHOOL_DISTRICT_ID AND k.SCHOOL_ID = 0
WHERE a.SCHOOL_ID = 0;

CREATE VIEW ATT_SD_BAOE_Summary AS
SELECT
    k.COUNTY_ID AS county_id,
    k.COUNTY_NAME AS county_name,
    k.SCHOOL_DISTRICT_ID AS school_district_id,
    k.SCHOOL_DISTRICT_NAME AS school_district_name,
    a.RES_COUNTY_ID AS res_county_id,
    a.RES_COUNTY_NAME AS res_county_name,
    a.RES_SCHOOL_DISTRICT_ID AS res_school_district_id,
    a.RES_SCHOOL_DISTRICT_NAME AS res_school_district_name,
    a.FISCAL_YEAR AS fiscal_year,
    a.PERIOD_ID AS period_id,
    NULL AS ELEM_REGSCHL_KINDER,
    NULL AS HIGH_REGSCHL_KINDER,
    NULL AS REGSCHL_KINDER,
    a.RegularADA_GradesTKTO3 AS ELEM_REGSCHL_GRADE1TO3,
    0 AS HIGH_REGSCHL_GRADE1TO3,
    a.RegularADA_GradesTKTO3 AS REGSCHL_GRADE1TO3,
    a.RegularADA_Grades4TO6 AS ELEM_REGSCHL_GRADE4TO6,
    0 AS HIGH_REGSCHL_GRADE4TO6,
    a.RegularADA_Grades4TO6 AS REGSCHL_GRADE4TO6,
    a.RegularADA_Grades7TO8 AS ELEM_REGSCHL_GRADE7TO8,
    0 AS HIGH_REGSCHL_GRADE7TO8,
    a.RegularADA_Grades7TO8 AS REGSCHL_GRADE7TO8,
    0 AS ELEM_REGSCHL_GRADE9TO12,
    a.RegularADA_Grades9TO12 AS HIGH_REGSCHL_GRADE9TO12,
    a.RegularADA_Grades9TO12 AS REGSCHL_GRADE9TO12,
    NULL AS ELEM_REGSCHL_CONT,
    NULL AS HIGH_REGSCHL_CONT,
    a.ADA_Continuation AS REGSCHL_CONT,
    NULL AS ELEM_REGSCHL_OPP,
    NULL AS HIGH_REGSCHL_OPP,
    a.ADA_Opportunity AS REGSCHL_OPP,
    NULL AS ELEM_REGSCHL_HOME,
    NULL AS HIGH_REGSCHL_HOME,
    NULL AS REGSCHL_HOME,
    NULL AS ELEM_SP_EDU_SP_DAY_CLASS,
    NULL AS HIGH_SP_EDU_SP_DAY_CLASS,
    NULL AS SP_EDU_SP_DAY_CLASS,
    a.SpEd_56366_GradesTKTO3 + a.SpEd_56366_Grades4TO6 + a.SpEd_56366_Grades7TO8 AS ELEM_SP_EDU_NONPUB_56366,
    a.SpEd_56366_Grades9TO12 AS HIGH_SP_EDU_NONPUB_56366,
    a.SpEd_56366_Total AS SP_EDU_NONPUB_56366,
    NULL AS ELEM_SP_EDU_NONPUB_56836,
    NULL AS HIGH_SP_EDU_NONPUB_56836,
    NULL AS SP_EDU_NONPUB_56836,
    NULL AS ELEM_SP_EDU_COMM_MandExp,
    NULL AS HIGH_SP_EDU_COMM_MandExp,
    NULL AS SP_EDU_COMM_MandExp,
    a.CommDaySchool_GradesTKTO3 + a.CommDaySchool_Grades4TO6 + a.CommDaySchool_Grades7TO8 AS ELEM_SP_EDU_COMM_Other,
    a.CommDaySchool_Grades9TO12 AS HIGH_SP_EDU_COMM_Other,
    a.CommDaySchool_Total AS SP_EDU_COMM_Other,
    a.ExtYearSpEd_GradesTKTO3 + a.ExtYearSpEd_Grades4TO6 + a.ExtYearSpEd_Grades7TO8 AS ELEM_EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_Grades9TO12 AS HIGH_EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_Total AS EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_56366_GradesTKTO3 + a.ExtYearSpEd_56366_Grades4TO6 + a.ExtYearSpEd_56366_Grades7TO8 AS ELEM_EXT_YEAR_NONPUB_56366,
    a.ExtYearSpEd_56366_Grades9TO12 AS HIGH_EXT_YEAR_NONPUB_56366,
    a.ExtYearSpEd_56366_Total AS EXT_YEAR_NONPUB_56366,
    NULL AS ELEM_EXT_YEAR_NONPUB_56836,
    NULL AS HIGH_EXT_YEAR_NONPUB_56836,
    NULL AS EXT_YEAR_NONPUB_56836,
    a.ADATotal_GradesTKTO3 + a.ADATotal_Grades4TO6 + a.ADATotal_Grades7TO8 AS ELEM_ADA_TOT,
    a.ADATotal_Grades9TO12 AS HIGH_ADA_TOT,
    a.ADATotal_Total AS ADA_TOT,
    NULL AS ADAForTransKElementary,
    NULL AS ADAForTransKHigh,
    a.ADA_TransK AS ADAForTransK
FROM ATT_SD_BAOE a
INNER JOIN KIV_LEAS k
    ON k.FISCAL_YEAR = a.FISCAL_YEAR AND k.COUNTY_ID = a.COUNTY_ID
    AND k.SCHOOL_DISTRICT_ID = a.SCHOOL_DISTRICT_ID AND k.SCHOOL_ID = 0
WHERE a.SCHOOL_ID = 0;

CREATE VIEW ATT_SD_SUPP_Summary AS
SELECT
    k.COUNTY_ID AS county_id,
    k.COUNTY_NAME AS county_name,
    k.SCHOOL_DISTRICT_ID AS school_district_id,
    k.SCHOOL_DISTRICT_NAME AS school_district_name,
    a.RES_COUNTY_ID AS res_county_id,
    a.RES_COUNTY_NAME AS res_county_name,
    a.RES_SCHOOL_DISTRICT_ID AS res_school_district_id,
    a.RES_SCHOOL_DISTRICT_NAME AS res_school_district_name,
    a.FISCAL_YEAR AS fiscal_year,
    a.PERIOD_ID AS period_id,
    NULL AS ELEM_REGSCHL_KINDER,
    NULL AS HIGH_REGSCHL_KINDER,
    NULL AS REGSCHL_KINDER,
    a.RegularADA_GradesTKTO3 AS ELEM_REGSCHL_GRADE1TO3,
    0 AS HIGH_REGSCHL_GRADE1TO3,
    a.RegularADA_GradesTKTO3 AS REGSCHL_GRADE1TO3,
    a.RegularADA_Grades4TO6 AS ELEM_REGSCHL_GRADE4TO6,
    0 AS HIGH_REGSCHL_GRADE4TO6,
    a.RegularADA_Grades4TO6 AS REGSCHL_GRADE4TO6,
    a.RegularADA_Grades7TO8 AS ELEM_REGSCHL_GRADE7TO8,
    0 AS HIGH_REGSCHL_GRADE7TO8,
    a.RegularADA_Grades7TO8 AS REGSCHL_GRADE7TO8,
    0 AS ELEM_REGSCHL_GRADE9TO12,
    a.RegularADA_Grades9TO12 AS HIGH_REGSCHL_GRADE9TO12,
    a.RegularADA_Grades9TO12 AS REGSCHL_GRADE9TO12,
    NULL AS ELEM_REGSCHL_CONT,
    NULL AS HIGH_REGSCHL_CONT,
    a.ADA_Continuation AS REGSCHL_CONT,
    NULL AS ELEM_REGSCHL_OPP,
    NULL AS HIGH_REGSCHL_OPP,
    a.ADA_Opportunity AS REGSCHL_OPP,
    NULL AS ELEM_REGSCHL_HOME,
    NULL AS HIGH_REGSCHL_HOME,
    NULL AS REGSCHL_HOME,
    NULL AS ELEM_SP_EDU_SP_DAY_CLASS,
    NULL AS HIGH_SP_EDU_SP_DAY_CLASS,
    NULL AS SP_EDU_SP_DAY_CLASS,
    a.SpEd_56366_GradesTKTO3 + a.SpEd_56366_Grades4TO6 + a.SpEd_56366_Grades7TO8 AS ELEM_SP_EDU_NONPUB_56366,
    a.SpEd_56366_Grades9TO12 AS HIGH_SP_EDU_NONPUB_56366,
    a.SpEd_56366_Total AS SP_EDU_NONPUB_56366,
    NULL AS ELEM_SP_EDU_NONPUB_56836,
    NULL AS HIGH_SP_EDU_NONPUB_56836,
    NULL AS SP_EDU_NONPUB_56836,
    NULL AS ELEM_SP_EDU_COMM_MandExp,
    NULL AS HIGH_SP_EDU_COMM_MandExp,
    NULL AS SP_EDU_COMM_MandExp,
    a.CommDaySchool_GradesTKTO3 + a.CommDaySchool_Grades4TO6 + a.CommDaySchool_Grades7TO8 AS ELEM_SP_EDU_COMM_Other,
    a.CommDaySchool_Grades9TO12 AS HIGH_SP_EDU_COMM_Other,
    a.CommDaySchool_Total AS SP_EDU_COMM_Other,
    a.ExtYearSpEd_GradesTKTO3 + a.ExtYearSpEd_Grades4TO6 + a.ExtYearSpEd_Grades7TO8 AS ELEM_EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_Grades9TO12 AS HIGH_EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_Total AS EXT_YEAR_SP_EDU_DAY_CLASS,
    a.ExtYearSpEd_56366_GradesTKTO3 + a.ExtYearSpEd_56366_Grades4TO6 + a.ExtYearSpEd_56366_Grades7TO8 AS ELEM_EXT_YEAR_NONPUB_56366,
    a.ExtYearSpEd_56366_Grades9TO12 AS HIGH_EXT_YEAR_NONPUB_56366,
    a.ExtYearSpEd_56366_Total AS EXT_YEAR_NONPUB_56366,
    NULL AS ELEM_EXT_YEAR_NONPUB_56836,
    NULL AS HIGH_EXT_YEAR_NONPUB_56836,
    NULL AS EXT_YEAR_NONPUB_56836,
    a.ADATotal_GradesTKTO3 + a.ADATotal_Grades4TO6 + a.ADATotal_Grades7TO8 AS ELEM_ADA_TOT,
    a.ADATotal_Grades9TO12 AS HIGH_ADA_TOT,
    a.ADATotal_Total AS ADA_TOT,
    a.ELEM_ADULT_EDU_CORRECTIONAL AS ELEM_ADULT_EDU_CORRECTIONAL,
    a.HIGH_ADULT_EDU_CORRECTIONAL AS HIGH_ADULT_EDU_CORRECTIONAL,
    ifnull(a.ELEM_ADULT_EDU_CORRECTIONAL, 0) + ifnull(a.HIGH_ADULT_EDU_CORRECTIONAL, 0) AS ADULT_EDU_CORRECTIONAL
FROM ATT_SD_SUPP a
INNER JOIN KIV_LEAS k
    ON k.FISCAL_YEAR = a.FISCAL_YEAR AND k.COUNTY_ID = a.COUNTY_ID
    AND k.SCHOOL_DISTRICT_ID = a.SCHOOL_DISTRICT_ID AND k.SCHOOL_ID = 0
WHERE a.SCHOOL_ID = 0;

-- ATT_CS_BG_U_SUMM_1 and ATT_CS_BG_U_SUMM_2: the charter block-grant lines,
-- resident (TYPE 1) and non-resident (TYPE 11), one row per line with the
-- charter school's directory row of the line's year. ADA_TOT is the line's
-- ADA, elementary and high school (lines A-61); a total the screen never
-- stored counts 0.
CREATE VIEW ATT_CS_BG_U_SUMM_1 AS
SELECT
    k.COUNTY_ID AS county_id,
    k.COUNTY_NAME AS county_name,
    k.SCHOOL_DISTRICT_ID AS school_district_id,
    k.SCHOOL_DISTRICT_NAME AS school_district_name,
    k.SCHOOL_ID AS school_id,
    k.SCHOOL_NAME AS school_name,
    b.FISCAL_YEAR AS fiscal_year,
    b.PERIOD_ID AS period_id,
    b.RES_COUNTY_ID AS RES_COUNTY_ID,
    b.RES_SCHOOL_DISTRICT_ID AS RES_SCHOOL_DISTRICT_ID,
    b.RES_ELEM_ADA_TOT AS RES_ELEM_ADA_TOT,
    b.RES_HIGH_ADA_TOT AS RES_HIGH_ADA_TOT,
    ifnull(b.RES_ELEM_ADA_TOT, 0) + ifnull(b.RES_HIGH_ADA_TOT, 0) AS ADA_TOT
FROM ATT_CS_BG_U b
INNER JOIN KIV_LEAS k
    ON k.FISCAL_YEAR = b.FISCAL_YEAR AND k.COUNTY_ID = b.COUNTY_ID
    AND k.SCHOOL_DISTRICT_ID = b.SCHOOL_DISTRICT_ID AND k.SCHOOL_ID = b.SCHOOL_ID
WHERE b.TYPE = 1;

CREATE VIEW ATT_CS_BG_U_SUMM_2 AS
SELECT
    k.COUNTY_ID AS county_id,
    k.COUNTY_NAME AS county_name,
    k.SCHOOL_DISTRICT_ID AS school_district_id,
    k.SCHOOL_DISTRICT_NAME AS school_district_name,
    k.SCHOOL_ID AS school_id,
    k.SCHOOL_NAME AS school_name,
    b.FISCAL_YEAR AS fiscal_year,
    b.PERIOD_ID AS period_id,
    b.RES_COUNTY_ID AS RES_COUNTY_ID,
    b.RES_SCHOOL_DISTRICT_ID AS RES_SCHOOL_DISTRICT_ID,
    b.RES_ELEM_ADA_TOT AS RES_ELEM_ADA_TOT,
    b.RES_HIGH_ADA_TOT AS RES_HIGH_ADA_TOT,
    ifnull(b.RES_ELEM_ADA_TOT, 0) + ifnull(b.RES_HIGH_ADA_TOT, 0) AS ADA_TOT
FROM ATT_CS_BG_U b
INNER JOIN KIV_LEAS k
    ON k.FISCAL_YEAR = b.FISCAL_YEAR AND k.COUNTY_ID = b.COUNTY_ID
    AND k.SCHOOL_DISTRICT_ID = b.SCHOOL_DISTRICT_ID AND k.SCHOOL_ID = b.SCHOOL_ID
WHERE b.TYPE = 11;

-- The basic aid supplement summaries' levels, all over the charter schools'
-- CS_BA rows, each filterable by county_id, fiscal_year, period_id and
-- school_district_id. The county and district names are those of the
-- district's directory row of the row's own fiscal year. Column A-n of the
-- summaries is the total of page line A-n.
-- csResDistCharter: one row per CS_BA row, with the charter school and the
-- county of residence; csresDist and csresDist1 the same rows by district.
-- Rows of one county (or district) of residence may store its name
-- differently, one of them empty: each row carries the greatest name its
-- district's rows store for that county (or district) of residence, so that
-- the summaries print one line for it, with the sums of its own rows.
CREATE VIEW csResDistCharter AS
SELECT b.FISCAL_YEAR, b.PERIOD_ID, b.COUNTY_ID, b.SCHOOL_DISTRICT_ID, b.SCHOOL_ID,
    b.RES_COUNTY_ID,
    max(b.RES_COUNTY_NAME) OVER (PARTITION BY b.FISCAL_YEAR, b.PERIOD_ID, b.COUNTY_ID, b.SCHOOL_DISTRICT_ID,
        b.RES_COUNTY_ID) AS RES_COUNTY_NAME,
    b.RES_SCHOOL_DISTRICT_ID,
    max(b.RES_SCHOOL_DISTRICT_NAME) OVER (PARTITION BY b.FISCAL_YEAR, b.PERIOD_ID, b.COUNTY_ID,
        b.SCHOOL_DISTRICT_ID, b.RES_COUNTY_ID, b.RES_SCHOOL_DISTRICT_ID) AS RES_SCHOOL_DISTRICT_NAME,
    b.RegularADA_Total AS ADA_TOT,
    b.RegularADA_Total_CB AS classada,
    b.ExtYearSpEd_Total AS SpEdRegADA,
    b.ExtYearSpEd_Total_CB AS ClassADASpEd,
    b.SpEd_56366_Total AS ExtyrADA,
    b.SpEd_56366_Total_CB AS ClassADAExtYr
FROM CS_BA b;

CREATE VIEW csresDist AS
SELECT FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID,
    RES_SCHOOL_DISTRICT_NAME, ADA_TOT, classada, SpEdRegADA, ClassADASpEd, ExtyrADA, ClassADAExtYr
FROM csResDistCharter;

CREATE VIEW csresDist1 AS
SELECT FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID,
    RES_SCHOOL_DISTRICT_NAME, ADA_TOT, classada, SpEdRegADA, ClassADASpEd, ExtyrADA, ClassADAExtYr
FROM csResDistCharter;

-- CS_County: one row per county, fiscal year and period.
CREATE VIEW CS_County AS
SELECT b.FISCAL_YEAR, b.PERIOD_ID, b.COUNTY_ID, max(k.COUNTY_NAME) AS COUNTY_NAME
FROM CS_BA b
INNER JOIN KIV_LEAS k
    ON k.FISCAL_YEAR = b.FISCAL_YEAR AND k.COUNTY_ID = b.COUNTY_ID
    AND k.SCHOOL_DISTRICT_ID = b.SCHOOL_DISTRICT_ID AND k.SCHOOL_ID = 0
GROUP BY b.FISCAL_YEAR, b.PERIOD_ID, b.COUNTY_ID;

-- Cs_District: one row per district (of the charter schools), fiscal year and period.
CREATE VIEW Cs_District AS
SELECT DISTINCT b.FISCAL_YEAR, b.PERIOD_ID, b.COUNTY_ID, k.COUNTY_NAME, b.SCHOOL_DISTRICT_ID,
    k.SCHOOL_DISTRICT_NAME
FROM CS_BA b
INNER JOIN KIV_LEAS k
    ON k.FISCAL_YEAR = b.FISCAL_YEAR AND k.COUNTY_ID = b.COUNTY_ID
    AND k.SCHOOL_DISTRICT_ID = b.SCHOOL_DISTRICT_ID AND k.SCHOOL_ID = 0;

-- cs_ResCounty: one row per district, fiscal year, period and county of residence.
CREATE VIEW cs_ResCounty AS
SELECT DISTINCT FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, RES_COUNTY_ID, RES_COUNTY_NAME
FROM csResDistCharter;
