-- The certification texts per form group, read only: FORM_GROUP is the form
-- code (OZR_MULV_FORMS.FORM_NAME, EXPORT_FILE_INFO.FORM_GROUP_NAME); SNO is
-- the text variant, 2 for a county office and 1 for every other LEA. A group
-- may hold several rows for one variant: each prints as one title and text.
CREATE TABLE MULV_FORM_GROUP_CERT (
    FORM_GROUP                  TEXT(50) COLLATE NOCASE NOT NULL,
    SNO                         INTEGER NOT NULL,
    FORM_TITLE1                 TEXT(150) COLLATE NOCASE,
    CERT_CONTENT                TEXT(65535) COLLATE NOCASE
);
