-- Demo data: the plenum's length choices (accessory 227). VAL1 is the length in mm the plenum
-- takes with the value; 625 lets it make up the difference of the two decks of its unit part.
UPDATE ACCESSORI SET VAL1 = 610 WHERE IDAccessorio = 227 AND IDValAccessorio = 603;
UPDATE ACCESSORI SET VAL1 = 305, CODPREZZO = '-1', TEMPO = 0 WHERE IDAccessorio = 227 AND IDValAccessorio = 604;
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (227, 605, 0, 850605, NULL, 3, '', '', '-1', 0, 860227, 915, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (227, 640, 0, 850640, NULL, 4, '', '', '-1', 0, 860227, 1220, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (227, 641, 0, 850641, NULL, 5, '', '', '-1', 0, 860227, 1525, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (227, 642, 0, 850642, NULL, 6, '', '', '-1', 0, 860227, 1830, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (227, 625, 0, 850625, NULL, 7, '', '', '-1', 0, 860227, 0, NULL, NULL, NULL);
