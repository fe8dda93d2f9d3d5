-- Demo catalogue data (invented): the casing's assembly times of the unit as a whole (section
-- kind 100), minutes per frame profile (TEMPOMONTAGGIO), per short profile (TEMPO1), per metre
-- of module length (TEMPO2) and per base-frame reinforcement (TEMPO3), by face size (the first
-- row whose BASE and ALTEZZA are not below the unit's). Kind 100 stands for the casing in the
-- section table, without accessories, pressure drop, length or picture.
INSERT INTO SEZIONI (IDSEZIONE, NUMACC, IDPERDITE, LEN, FILEGEN, IDDESCR) VALUES (100, 0, 0, 0, '', 0);
INSERT INTO [DATISEZIONI] (TEMPOMONTAGGIO, MQCARPENTERIA, TEMPO1, TEMPO2, TEMPO3, TEMPO4, BASE, ALTEZZA, IDSEZIONE, IDDATISEZIONE) VALUES (6, 0, 3, 20, 4, 0, 1000, 800, 100, 1001);
INSERT INTO [DATISEZIONI] (TEMPOMONTAGGIO, MQCARPENTERIA, TEMPO1, TEMPO2, TEMPO3, TEMPO4, BASE, ALTEZZA, IDSEZIONE, IDDATISEZIONE) VALUES (8, 0, 4, 30, 5, 0, 2000, 1600, 100, 1002);
INSERT INTO [DATISEZIONI] (TEMPOMONTAGGIO, MQCARPENTERIA, TEMPO1, TEMPO2, TEMPO3, TEMPO4, BASE, ALTEZZA, IDSEZIONE, IDDATISEZIONE) VALUES (10, 0, 5, 45, 6, 0, 4000, 2500, 100, 1003);
