-- Demo data: options of the filter sections: UV lamps on the panel-and-bag filter
-- (offered up to size 12), the absolute
-- filter's grade (accessory 13; the demo has H13 cells only) and the activated-carbon filter's
-- cartridges (accessory 239; carbon only). Not any manufacturer's data.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (252, 677, 1, 850669, NULL, 1, '', '', '-1', 0, 860248, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (252, 678, 0, 850670, NULL, 2, '', '', '-1', 0, 860248, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (13, 33, 1, 850033, NULL, 1, '', '', '-1', 0, 860013, 11, 13, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (239, 648, 1, 850648, NULL, 1, '', '', '-1', 0, 860239, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (12, 252, 0, 0, 0, 4);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (13, 13, 0, 0, 0, 3);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (9, 239, 0, 0, 0, 3);
UPDATE SEZIONI SET NUMACC = 4 WHERE IDSEZIONE = 12;
UPDATE SEZIONI SET NUMACC = 3 WHERE IDSEZIONE = 13;
UPDATE SEZIONI SET NUMACC = 3 WHERE IDSEZIONE = 9;
