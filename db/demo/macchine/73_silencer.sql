-- Demo data of the baffle silencer, not the catalogue of any manufacturer: the baffle length
-- (83: VAL1 the length in mm, VAL2 its pressure-drop curve) and the construction (211), and the
-- demo pressure-drop curves of the three lengths, read at the free-area velocity less 2.5 m/s.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (83, 224, 1, 850224, NULL, 1, '', '', '-1', 0, 860083, 1200, 2024, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (83, 225, 0, 850225, NULL, 2, '', '', '-1', 0, 860083, 900, 2025, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (83, 226, 0, 850226, NULL, 3, '', '', '-1', 0, 860083, 1500, 2026, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (211, 571, 1, 850571, NULL, 1, '', '', '-1', 0, 860211, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (211, 651, 0, 850651, NULL, 2, '', '', '-1', 0, 860211, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (211, 570, 0, 850570, NULL, 3, '', '', '-1', 0, 860211, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (20, 83, 1, 0, 0, 2);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (20, 211, 1, 0, 0, 3);
UPDATE SEZIONI SET NUMACC = 3 WHERE IDSEZIONE = 20;
INSERT INTO [PERDITE DI CARICO] (IDSEZIONE, DP15, DP19, DP23, DP27, DP31, DP35, DESCRIZIONE) VALUES (2024, 18.4, 29.5, 43.2, 59.5, 78.5, 100, 'Silenziatore setti 1200 mm (demo)');
INSERT INTO [PERDITE DI CARICO] (IDSEZIONE, DP15, DP19, DP23, DP27, DP31, DP35, DESCRIZIONE) VALUES (2025, 15.6, 25, 36.7, 50.6, 66.7, 85, 'Silenziatore setti 900 mm (demo)');
INSERT INTO [PERDITE DI CARICO] (IDSEZIONE, DP15, DP19, DP23, DP27, DP31, DP35, DESCRIZIONE) VALUES (2026, 21.2, 34, 49.7, 68.4, 90.3, 115, 'Silenziatore setti 1500 mm (demo)');
