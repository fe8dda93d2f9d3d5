-- Why a three-damper mixing box cannot carry the flows its unit gives it: a flow of one of its
-- dampers would be below 0 m³/h (shown in the box's title and in the list of invalid sections).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 253000, 'L''aria di ricircolo (%1 m³/h) supera l''aria di ripresa (%2 m³/h): l''aria espulsa sarebbe %3 m³/h.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 253000, 'The recirculated air (%1 m³/h) is more than the return air (%2 m³/h): the exhaust air would be %3 m³/h.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 253001, 'L''aria espulsa (%1 m³/h) supera l''aria di ripresa (%2 m³/h): l''aria di ricircolo sarebbe %3 m³/h.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 253001, 'The exhaust air (%1 m³/h) is more than the return air (%2 m³/h): the recirculated air would be %3 m³/h.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 253002, 'L''aria di ricircolo (%1 m³/h) supera l''aria di mandata (%2 m³/h): l''aria esterna sarebbe %3 m³/h.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 253002, 'The recirculated air (%1 m³/h) is more than the supply air (%2 m³/h): the outdoor air would be %3 m³/h.', '');
