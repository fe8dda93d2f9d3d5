-- Demo data: the UV lamps' control panel of the bag filter (accessory 251: 675 none, 676 fitted),
-- which the filter's price formulas read as MASTER.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (251, 675, 1, 850675, NULL, 1, '', '', '-1', 0, 860251, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (251, 676, 0, 850676, NULL, 2, '', '', '-1', 0, 860251, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (11, 251, 0, 0, 0, 8);
UPDATE SEZIONI SET NUMACC = 8 WHERE IDSEZIONE = 11;
