-- Demo data: the remaining options of the filter sections, not any manufacturer's data. The panel
-- filter's media (accessory 1; VAL1 the cells' efficiency class, VAL2 the pressure-drop curve; the
-- demo prices the aluminium G2 cells as the synthetic G4 ones) and UV lamps (accessory 248); the
-- bag filter's type (accessory 2: bags, or prepared only), prefilter (accessory 3: G4 panels of
-- 48 mm, or none) and UV lamps (accessory 250); the activated-carbon filter's and the absolute
-- filter's prepared-only choice (accessories 16 and 12). Lamps are offered up to size 12.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (1, 2, 1, 850002, NULL, 1, '', '', '-1', 0, 860001, 7, 10, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (1, 630, 0, 850630, NULL, 2, '', '', '-1', 0, 860001, 7, 10, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (248, 669, 1, 850669, NULL, 1, '', '', '-1', 0, 860248, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (248, 670, 0, 850670, NULL, 2, '', '', '-1', 0, 860248, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (2, 5, 1, 850005, NULL, 1, '', '', '-1', 0, 860002, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (2, 4, 0, 850004, NULL, 2, '', '', '-1', 0, 860002, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (3, 436, 1, 850436, NULL, 1, '', '', '-1', 0, 860003, 7, 101, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (3, 7, 0, 850007, NULL, 2, '', '', '-1', 0, 860003, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (250, 673, 1, 850669, NULL, 1, '', '', '-1', 0, 860248, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (250, 674, 0, 850670, NULL, 2, '', '', '-1', 0, 860248, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (16, 41, 1, 850041, NULL, 1, '', '', '-1', 0, 860016, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (16, 42, 0, 850042, NULL, 2, '', '', '-1', 0, 860016, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (12, 31, 1, 850031, NULL, 1, '', '', '-1', 0, 860012, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (12, 30, 0, 850030, NULL, 2, '', '', '-1', 0, 860012, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (10, 1, 0, 0, 0, 2);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (10, 248, 0, 0, 0, 3);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (11, 2, 0, 0, 0, 4);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (11, 3, 0, 0, 0, 5);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (11, 250, 0, 0, 0, 6);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (9, 16, 0, 0, 0, 4);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (13, 12, 0, 0, 0, 4);
UPDATE SEZIONI SET NUMACC = 3 WHERE IDSEZIONE = 10;
UPDATE SEZIONI SET NUMACC = 6 WHERE IDSEZIONE = 11;
UPDATE SEZIONI SET NUMACC = 4 WHERE IDSEZIONE = 9;
UPDATE SEZIONI SET NUMACC = 4 WHERE IDSEZIONE = 13;
