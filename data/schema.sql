-- Field catalog database "Kxstrings.sqlite": tables, indexes and views.
-- The rows are in basestrings.sql, modelstrings.sql and languagestrings.sql.
-- Instruments and the editor both read this file, so the declared types and
-- index names are part of the format: change them only together with them.

PRAGMA page_size = 4096;

-- Every text the instruments know. Rows with DataField = 'true' are the data
-- fields a pilot can place on a page; the others are menu and message texts.
CREATE TABLE "BaseStrings" (
  "Id"           INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
  "String"       VARCHAR,
  "stringID"     VARCHAR,
  "DataField"    BOOL,
  "DataType"     INTEGER,
  "Availability" INTEGER,
  "Description"  VARCHAR,
  "NoLargeFont"  BOOL,
  "CanBeDial"    BOOL DEFAULT false,
  "MinRange"     FLOAT,
  "MaxRange"     FLOAT,
  "GPSFIX"       INTEGER DEFAULT 0,
  "GPS3D"        INTEGER DEFAULT 0,
  "StartFlight"  INTEGER DEFAULT 0,
  "TaskActive"   INTEGER DEFAULT 0
);

-- The instrument models of the catalog (not the USB model codes).
CREATE TABLE "Models" (
  "Id"   INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
  "Name" VARCHAR
);

-- Which texts each model has, numbered in the order the firmware lists them.
CREATE TABLE "ModelStrings" (
  "Id"          INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
  "BaseId"      INTEGER,
  "Sequence"    INTEGER,
  "FromVersion" INTEGER,
  "ToVersion"   INTEGER,
  "ModelId"     INTEGER
);
CREATE UNIQUE INDEX "Sequence" ON "ModelStrings" ("Sequence", "ModelId");
CREATE UNIQUE INDEX "uniquemodelstr" ON "ModelStrings" ("BaseId", "ModelId");

CREATE TABLE "Languages" (
  "Id"   INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
  "Name" VARCHAR
);

-- Translations; English has none, the base texts are English.
CREATE TABLE "LanguageStrings" (
  "Id"          INTEGER PRIMARY KEY NOT NULL,
  "BaseId"      INTEGER,
  "LanguageId"  INTEGER,
  "String"      VARCHAR,
  "Description" VARCHAR
);
CREATE UNIQUE INDEX "BaseLangIds" ON "LanguageStrings" ("BaseId", "LanguageId");

-- Mobile data settings the live-tracking models offer when a SIM card is fitted.
CREATE TABLE "OperatorAPN" (
  "Id"       INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
  "Country"  VARCHAR,
  "Operator" VARCHAR,
  "MCC"      INTEGER,
  "MNC"      INTEGER,
  "APN"      VARCHAR,
  "User"     VARCHAR,
  "Password" VARCHAR
);

INSERT INTO "Models" ("Id", "Name") VALUES
  (1, 'Kxorla'),
  (2, 'Kxkel'),
  (3, 'Kxbri'),
  (4, 'Kxsorel'),
  (5, 'Bri+');

INSERT INTO "Languages" ("Id", "Name") VALUES
  (1, 'English'),
  (2, 'Português'),
  (3, 'Español'),
  (4, 'Francais'),
  (5, 'Deutsch'),
  (6, 'Italiano'),
  (7, 'Polski'),
  (8, 'Turkce'),
  (9, 'Slovenščina');

-- Public APN names of the networks pilots roam on most. No user names or
-- passwords are kept here: the instrument asks the pilot where a network needs them.
INSERT INTO "OperatorAPN" ("Country", "Operator", "MCC", "MNC", "APN", "User", "Password") VALUES
  ('Austria',     'A1',               232,  1, 'A1.net',              '', ''),
  ('Austria',     'Magenta',          232,  3, 'internet.t-mobile',   '', ''),
  ('France',      'Orange',           208,  1, 'orange',              '', ''),
  ('France',      'SFR',              208, 10, 'sl2sfr',              '', ''),
  ('France',      'Bouygues Telecom', 208, 20, 'mmsbouygtel.com',     '', ''),
  ('France',      'Free Mobile',      208, 15, 'free',                '', ''),
  ('Germany',     'Telekom',          262,  1, 'internet.telekom',    '', ''),
  ('Germany',     'Vodafone',         262,  2, 'web.vodafone.de',     '', ''),
  ('Germany',     'O2',               262,  7, 'internet',            '', ''),
  ('Italy',       'TIM',              222,  1, 'ibox.tim.it',         '', ''),
  ('Italy',       'Vodafone',         222, 10, 'mobile.vodafone.it',  '', ''),
  ('Italy',       'WindTre',          222, 88, 'internet.it',         '', ''),
  ('Poland',      'Orange',           260,  3, 'internet',            '', ''),
  ('Poland',      'Plus',             260,  1, 'internet',            '', ''),
  ('Portugal',    'MEO',              268,  6, 'internet',            '', ''),
  ('Portugal',    'Vodafone',         268,  1, 'internet.vodafone.pt','', ''),
  ('Slovenia',    'Telekom Slovenije',293, 41, 'internet',            '', ''),
  ('Slovenia',    'A1',               293, 40, 'internet.simobil.si', '', ''),
  ('Spain',       'Movistar',         214,  7, 'movistar.es',         '', ''),
  ('Spain',       'Vodafone',         214,  1, 'airtelwap.es',        '', ''),
  ('Spain',       'Orange',           214,  3, 'orangeworld',         '', ''),
  ('Switzerland', 'Swisscom',         228,  1, 'gprs.swisscom.ch',    '', ''),
  ('Switzerland', 'Sunrise',          228,  2, 'internet',            '', ''),
  ('Turkey',      'Turkcell',         286,  1, 'internet',            '', ''),
  ('Turkey',      'Vodafone',         286,  2, 'internet',            '', ''),
  ('United Kingdom', 'EE',            234, 30, 'everywhere',          '', ''),
  ('United Kingdom', 'Vodafone',      234, 15, 'wap.vodafone.co.uk',  '', '');

-- Views for reviewing the catalog by hand; the editor reads none of them.
CREATE VIEW "ModelDataFields" AS
  SELECT "Models"."Name" AS "Model", "ModelStrings"."Sequence", "BaseStrings"."Id" AS "BaseId",
         "BaseStrings"."String", "BaseStrings"."DataType"
  FROM "ModelStrings"
  JOIN "BaseStrings" ON "BaseStrings"."Id" = "ModelStrings"."BaseId"
  JOIN "Models" ON "Models"."Id" = "ModelStrings"."ModelId"
  WHERE "BaseStrings"."DataField" = 'true';

CREATE VIEW "DataFieldsPerModel" AS
  SELECT "Models"."Id" AS "ModelId", "Models"."Name" AS "Model", count(*) AS "Fields"
  FROM "ModelStrings"
  JOIN "BaseStrings" ON "BaseStrings"."Id" = "ModelStrings"."BaseId"
  JOIN "Models" ON "Models"."Id" = "ModelStrings"."ModelId"
  WHERE "BaseStrings"."DataField" = 'true'
  GROUP BY "Models"."Id";

CREATE VIEW "TranslationCoverage" AS
  SELECT "Languages"."Id" AS "LanguageId", "Languages"."Name" AS "Language",
         count("LanguageStrings"."Id") AS "Texts"
  FROM "Languages"
  LEFT JOIN "LanguageStrings" ON "LanguageStrings"."LanguageId" = "Languages"."Id"
  GROUP BY "Languages"."Id";

CREATE VIEW "UntranslatedTexts" AS
  SELECT "Languages"."Name" AS "Language", "BaseStrings"."Id" AS "BaseId", "BaseStrings"."String"
  FROM "Languages", "BaseStrings"
  WHERE "Languages"."Id" > 1
    AND NOT EXISTS (SELECT 1 FROM "LanguageStrings"
                    WHERE "LanguageStrings"."BaseId" = "BaseStrings"."Id"
                      AND "LanguageStrings"."LanguageId" = "Languages"."Id");

CREATE VIEW "DialFields" AS
  SELECT "Id", "String", "MinRange", "MaxRange"
  FROM "BaseStrings"
  WHERE "DataField" = 'true' AND "CanBeDial" = 'true';
