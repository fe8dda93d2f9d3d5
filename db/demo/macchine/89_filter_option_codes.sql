-- Demo catalogue: filter options the data sheets name in a line of their own (the panel filter's
-- inspection window, the bag filter's light, the panels-and-bags filter's floor, the rotary
-- filter's drip tray) and the electrostatic filter's prefilter (accessory 275: 739 none, 737
-- metal G2 on drop curve 103, 738 synthetic G4); the electrostatic models name their cell class
-- (VAL1) and drop curve (VAL2). Demo data, not any manufacturer's.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (177, 8771, 1, 858771, NULL, 1, '', '', '-1', 0, 860177, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (177, 483, 0, 850483, NULL, 2, '', '', 'OBLOFILTRO', 10, 860177, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (10, 177, 0, 0, 0, 4);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (106, 8772, 1, 858772, NULL, 1, '', '', '-1', 0, 860106, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (106, 283, 0, 850283, NULL, 2, '', '', 'PLAFONIERA', 20, 860106, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (11, 106, 0, 0, 0, 9);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (135, 351, 1, 850351, NULL, 1, '', '', '-1', 0, 860135, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (135, 352, 0, 850352, NULL, 2, '', '', 'PAVIMENTO', 30, 860135, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (135, 8773, 0, 858773, NULL, 3, '', '', 'PAVIMENTORINF', 40, 860135, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (12, 135, 0, 0, 0, 6);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (166, 442, 1, 850442, NULL, 1, '', '', '-1', 0, 860166, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (166, 443, 0, 850443, NULL, 2, '', '', 'BACINELLAFILTRO', 30, 860166, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (166, 444, 0, 850444, NULL, 3, '', '', 'BACINELLAFILTRO', 30, 860166, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (166, 445, 0, 850445, NULL, 4, '', '', 'BACINELLAFILTROINOX', 30, 860166, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (166, 722, 0, 850722, NULL, 5, '', '', 'BACINELLAFILTRO', 40, 860166, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (14, 166, 0, 0, 0, 3);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (275, 739, 1, 850739, NULL, 1, '', '', '-1', 0, 860275, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (275, 737, 0, 850737, NULL, 2, '', '', 'PREFESPG2', 15, 860275, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (275, 738, 0, 850738, NULL, 3, '', '', 'PREFESPG4', 15, 860275, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (31, 275, 0, 0, 0, 6);
UPDATE SEZIONI SET NUMACC = 4 WHERE IDSEZIONE = 10;
UPDATE SEZIONI SET NUMACC = 9 WHERE IDSEZIONE = 11;
UPDATE SEZIONI SET NUMACC = 6 WHERE IDSEZIONE = 12;
UPDATE SEZIONI SET NUMACC = 3 WHERE IDSEZIONE = 14;
UPDATE SEZIONI SET NUMACC = 6 WHERE IDSEZIONE = 31;
UPDATE ACCESSORI SET VAL1 = 14, VAL2 = 31 WHERE IDAccessorio = 293 AND IDValAccessorio = 797;
UPDATE ACCESSORI SET VAL1 = 16, VAL2 = 31 WHERE IDAccessorio = 293 AND IDValAccessorio = 798;
INSERT INTO [PERDITE DI CARICO] (IDSEZIONE, DP15, DP19, DP23, DP27, DP31, DP35, DESCRIZIONE) VALUES (103, 6, 9.5, 13.5, 18.5, 24, 30, 'Prefiltro metallico G2 del filtro elettrostatico (demo)');
