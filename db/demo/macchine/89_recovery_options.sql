-- DEMO DATA of the heat-recovery sections, invented for this program: the plate's frost
-- protection (accessory 123; 321 a frost thermostat on the exhaust outlet) and the frame that
-- carries the pack over its drip tray (accessory 284; 771 fitted, which the plate engine weighs
-- with the pack), and the wheel's rotation monitor (accessory 167; 447 fitted). The fitted values
-- are priced by their demo price codes.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (123, 320, 1, 850320, NULL, 1, '', '', '-1', 0, 860123, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (123, 321, 0, 850321, NULL, 2, '', '', 'DEMO-TERMOANTIGELO', 20, 860123, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (284, 770, 1, 850770, NULL, 1, '', '', '-1', 0, 860284, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (284, 771, 0, 850771, NULL, 2, '', '', 'DEMO-TELAIOVASCA', 30, 860284, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (167, 446, 1, 850446, NULL, 1, '', '', '-1', 0, 860167, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (167, 447, 0, 850447, NULL, 2, '', '', 'DEMO-CONTROLLOROT', 20, 860167, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (22, 123, 0, 0, 0, 7);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (22, 284, 0, 0, 0, 8);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (23, 167, 0, 0, 0, 5);
UPDATE SEZIONI SET NUMACC = 8 WHERE IDSEZIONE = 22;
UPDATE SEZIONI SET NUMACC = 5 WHERE IDSEZIONE = 23;
