-- DEMO DATA: the rotary section's by-pass damper beside the wheel (accessory 230; 610 fitted),
-- invented for this program. Its drop is the recovery by-pass damper's curve (101), its
-- attenuation row 10 is added to the section's.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (230, 609, 1, 850609, NULL, 1, '', '', '-1', 0, 860230, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (230, 610, 0, 850610, NULL, 2, '', '', '-1', 30, 860230, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (23, 230, 0, 0, 0, 4);
UPDATE SEZIONI SET NUMACC = 4 WHERE IDSEZIONE = 23;
