-- Demo data (invented for the demo archive): further options of the fan section. 56 the
-- outlet's flexible joint (158 none, 157 a flexible joint at the outlet, drawn over the section's
-- picture and in the production drawing); 217 the anti-vibration mounts (578 rubber, 579
-- springs); 231 a second motor in stand-by on each fan (611 none, 612 with it: priced and
-- weighed with the fan); 245 the plug fan's second partition (662 one, 663 two: a door on both
-- sides).
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (56, 158, 1, 850158, NULL, 1, '', '', '-1', 0, 860056, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (56, 157, 0, 850157, NULL, 2, '', '', 'ACC-GIUNTOVENT', 10, 860056, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (217, 579, 1, 850579, NULL, 1, '', '', '-1', 0, 860217, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (217, 578, 0, 850578, NULL, 2, '', '', '-1', 0, 860217, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (231, 611, 1, 850611, NULL, 1, '', '', '-1', 0, 860231, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (231, 612, 0, 850612, NULL, 2, '', '', '-1', 20, 860231, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (245, 662, 1, 850662, NULL, 1, '', '', '-1', 0, 860245, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (245, 663, 0, 850663, NULL, 2, '', '', '-1', 30, 860245, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (21, 56, 0, 0, 0, 15);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (21, 217, 0, 0, 0, 16);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (21, 231, 0, 0, 0, 17);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (21, 245, 0, 0, 0, 18);
UPDATE SEZIONI SET NUMACC = NUMACC + 4 WHERE IDSEZIONE = 21;
