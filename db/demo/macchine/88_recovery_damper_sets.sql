-- DEMO DATA: the plate section's damper set (accessory 240: 653 frontal dampers with the outdoor
-- filter, 654 openings only) and the position of an outdoor or exhaust damper of a recovery
-- (accessory 220: 584 on the top wall, 586 frontal), invented for this program. Their first
-- values (9240, 9220) leave the dampers as the user sets them, on the side wall.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (240, 9240, 1, 859240, NULL, 1, '', '', '-1', 0, 860240, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (240, 653, 0, 850653, NULL, 2, '', '', '-1', 0, 860240, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (240, 654, 0, 850654, NULL, 3, '', '', '-1', 0, 860240, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (22, 240, 0, 0, 0, 6);
UPDATE SEZIONI SET NUMACC = 6 WHERE IDSEZIONE = 22;
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (220, 9220, 1, 859220, NULL, 1, '', '', '-1', 0, 860220, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (220, 584, 0, 859584, NULL, 2, '', '', '-1', 0, 860220, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (220, 586, 0, 859586, NULL, 3, '', '', '-1', 0, 860220, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (27, 220, 0, 0, 0, 8);
UPDATE SEZIONI SET NUMACC = 8 WHERE IDSEZIONE = 27;
