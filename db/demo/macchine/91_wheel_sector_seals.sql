-- DEMO DATA of the rotary-wheel section, invented for this program: its purge sector (accessory
-- 276; 740 none, 741 to 744 and 757 a sector of 2.5, 5, 7.5, 10 and 12.5 degrees taken from the
-- outdoor half of the wheel, which the wheel engine rates) and its seals (accessory 286; 779
-- brush seals, 778 labyrinth seals, which the wheel engine weighs). The options are priced by
-- their demo price codes.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (276, 740, 1, 850740, NULL, 1, '', '', '-1', 0, 860276, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (276, 741, 0, 850741, NULL, 2, '', '', 'DEMO-SETTORELAV', 20, 860276, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (276, 742, 0, 850742, NULL, 3, '', '', 'DEMO-SETTORELAV', 20, 860276, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (276, 743, 0, 850743, NULL, 4, '', '', 'DEMO-SETTORELAV', 20, 860276, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (276, 744, 0, 850744, NULL, 5, '', '', 'DEMO-SETTORELAV', 20, 860276, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (276, 757, 0, 850757, NULL, 6, '', '', 'DEMO-SETTORELAV', 20, 860276, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (286, 779, 1, 850779, NULL, 1, '', '', '-1', 0, 860286, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (286, 778, 0, 850778, NULL, 2, '', '', 'DEMO-TENUTELAB', 30, 860286, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (23, 276, 0, 0, 0, 6);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (23, 286, 0, 0, 0, 7);
UPDATE SEZIONI SET NUMACC = 7 WHERE IDSEZIONE = 23;
