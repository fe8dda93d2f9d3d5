-- Demo data: the class of the bag filter (accessory 6) and of the panel-plus-bag filter's rigid
-- bags (accessory 11). The demo's bag cells are F7 only (INFOFILTRI EFFICIENZA 2), so F7 is each
-- one's value: VAL1 the cells' efficiency, VAL2 the section's pressure-drop curve. Not any
-- manufacturer's range.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (6, 16, 1, 850016, NULL, 1, '', '', '-1', 0, 860006, 2, 11, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (11, 28, 1, 850028, NULL, 1, '', '', '-1', 0, 860011, 2, 12, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (11, 6, 0, 0, 0, 7);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (12, 11, 0, 0, 0, 5);
UPDATE SEZIONI SET NUMACC = 7 WHERE IDSEZIONE = 11;
UPDATE SEZIONI SET NUMACC = 5 WHERE IDSEZIONE = 12;
