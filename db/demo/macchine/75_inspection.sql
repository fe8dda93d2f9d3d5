-- Demo catalogue of the inspection section (kind 26), not the catalogue of any manufacturer: its
-- door length (289: VAL1 the door length in mm, the section being one corner longer), the
-- inspection light (46) and the walk-on floor (163).
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (289, 780, 1, 850780, NULL, 1, '', '', '-1', 0, 860289, 470, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (289, 781, 0, 850781, NULL, 2, '', '', '-1', 0, 860289, 570, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (289, 782, 0, 850782, NULL, 3, '', '', '-1', 0, 860289, 770, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (46, 103, 1, 850103, NULL, 1, '', '', '-1', 0, 860046, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (46, 104, 0, 850104, NULL, 2, '', '', 'LAMPADA', 10, 860046, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (163, 420, 1, 850420, NULL, 1, '', '', '-1', 0, 860163, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (163, 421, 0, 850421, NULL, 2, '', '', '-1', 15, 860163, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (163, 422, 0, 850422, NULL, 3, '', '', '-1', 20, 860163, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (26, 289, 1, 0, 0, 5);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (26, 46, 0, 0, 0, 6);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (26, 163, 0, 0, 0, 7);
UPDATE SEZIONI SET NUMACC = 7 WHERE IDSEZIONE = 26;
