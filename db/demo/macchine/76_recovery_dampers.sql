-- DEMO DATA of the three dampers of the heat-recovery sections (outdoor-air and exhaust
-- dampers, kind 27; recirculation damper, kind 30): their accessories and values, invented for
-- this program (accessory 221, the damper fitted or only an opening, is the catalogue's own).
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (91, 242, 0, 850242, NULL, 2, '', '', '-1', 0, 860091, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (91, 243, 1, 850243, NULL, 1, '', '', '-1', 0, 860091, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (92, 244, 0, 850244, NULL, 2, '', '', '-1', 0, 860092, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (92, 245, 1, 850245, NULL, 1, '', '', '-1', 0, 860092, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (121, 314, 1, 850314, NULL, 1, '', '', '-1', 0, 860121, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (121, 316, 0, 850316, NULL, 2, '', '', '-1', 0, 860121, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (121, 643, 0, 850643, NULL, 3, '', '', '-1', 0, 860121, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (157, 405, 1, 850405, NULL, 1, '', '', '-1', 0, 860157, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (157, 406, 0, 850406, NULL, 2, '', '', '-1', 0, 860157, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (158, 407, 1, 850407, NULL, 1, '', '', '-1', 0, 860158, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (158, 408, 0, 850408, NULL, 2, '', '', '-1', 0, 860158, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (224, 595, 0, 850595, NULL, 2, '', '', '-1', 0, 860224, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (224, 596, 1, 850596, NULL, 1, '', '', '-1', 0, 860224, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (238, 637, 0, 850637, NULL, 2, '', '', '-1', 0, 860238, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (238, 756, 0, 850756, NULL, 3, '', '', '-1', 0, 860238, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (238, 638, 1, 850638, NULL, 1, '', '', '-1', 0, 860238, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (262, 735, 0, 850735, NULL, 2, '', '', '-1', 0, 860262, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (262, 736, 1, 850736, NULL, 1, '', '', '-1', 0, 860262, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (27, 221, 0, 0, 0, 1);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (27, 157, 0, 0, 0, 2);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (27, 92, 0, 0, 0, 3);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (27, 91, 0, 0, 0, 4);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (27, 224, 0, 0, 0, 5);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (27, 238, 0, 0, 0, 6);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (27, 262, 0, 0, 0, 7);
UPDATE SEZIONI SET NUMACC = 7 WHERE IDSEZIONE = 27;
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (30, 121, 0, 0, 0, 1);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (30, 158, 0, 0, 0, 2);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (30, 262, 0, 0, 0, 3);
UPDATE SEZIONI SET NUMACC = 3 WHERE IDSEZIONE = 30;
